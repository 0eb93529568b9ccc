#pragma once

#include <string>

#include "database/data/QJDataGroup.h"
#include "database/data/pictures/QJImage.h"
#include "database/data/pictures/QJText.h"

/// A shop label. Its children are its texts and its picture.
class QJLabel : public QJDataGroup {
public:
    QJLabel() : QJLabel(QJ_DATA_LABEL) {}

    void addText(QJText* child) { addAs(text, child); }
    void addEText(QJText* child) { addAs(etext, child); }
    void addImage(QJImage* child) { addAs(image, child); }

    std::string fid;
    int eid = kNoId;
    /// As the map stores it, with its line-break markers.
    std::string name;
    /// The name in the second language.
    std::string ename;
    int type = kNoBusinessType;
    QJText* text = nullptr;
    QJText* etext = nullptr;
    QJImage* image = nullptr;
    Vec3f position;
    int minLevel = kNoMinLevel;
    int maxLevel = kNoMaxLevel;
    /// In map units.
    float height = kNoHeight;

protected:
    explicit QJLabel(QJDataType dataType) : QJDataGroup(dataType) {}
};
