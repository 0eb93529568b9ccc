#pragma once

#include "database/data/QJDataGroup.h"
#include "database/data/pictures/QJText.h"

/// A text marker that the host places.
class QJPointText : public QJDataGroup {
public:
    QJPointText() : QJDataGroup(QJ_DATA_POINT_TEXT) {}

    void addText(QJText* child) { addAs(text, child); }

    QJText* text = nullptr;
    /// In layer coordinates.
    Vec3f position;
    int minLevel = kNoMinLevel;
    int maxLevel = kNoMaxLevel;
};
