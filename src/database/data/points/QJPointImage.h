#pragma once

#include "database/data/QJDataGroup.h"
#include "database/data/pictures/QJImage.h"

/// An image marker that the host places.
class QJPointImage : public QJDataGroup {
public:
    QJPointImage() : QJDataGroup(QJ_DATA_POINT_IMAGE) {}

    void addImage(QJImage* child) { addAs(image, child); }

    QJImage* image = nullptr;
    /// In layer coordinates.
    Vec3d position;
    int minLevel = kNoMinLevel;
    int maxLevel = kNoMaxLevel;
};
