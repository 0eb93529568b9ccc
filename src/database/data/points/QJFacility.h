#pragma once

#include <string>

#include "database/data/QJDataGroup.h"
#include "database/data/pictures/QJImage.h"
#include "database/data/pictures/QJText.h"

/// A point of interest. Its children are its name and the icon that a theme attaches.
class QJFacility : public QJDataGroup {
public:
    QJFacility() : QJDataGroup(QJ_DATA_FACILITY) {}

    void addText(QJText* child) { addAs(text, child); }
    void addImage(QJImage* child) { addAs(image, child); }

    std::string fid;
    int eid = kNoId;
    int type = kNoBusinessType;
    QJText* text = nullptr;
    QJImage* image = nullptr;
    Vec3f position;
    int minLevel = kNoMinLevel;
    int maxLevel = kNoMaxLevel;
    /// In map units above the floor; `kNoHeight` when the map gives none.
    float height = kNoHeight;
};
