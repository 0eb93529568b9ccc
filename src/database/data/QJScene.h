#pragma once

#include <vector>

#include "database/data/QJDataGroup.h"

/// The root of a loaded map; its children are the floors. The fields are in map units and degrees.
class QJScene : public QJDataGroup {
public:
    QJScene() : QJDataGroup(QJ_DATA_SCENE, BoxUpdate::kAtOnce) {}

    /// The origin of scene coordinates.
    float x = 0;
    float y = 0;
    float z = 0;
    /// The extent of the map.
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    float height = 0;
    /// The floors shown at first.
    std::vector<int> defGid;
    float defCenX = 0;
    float defCenY = 0;
    float defCenZ = 0;
    float rotateAngleX = 0;
    float rotateAngleY = 0;
    float rotateAngleZ = 0;
    float scale = 0;
    /// The scale of each zoom level.
    std::vector<float> scaleLevel;
};
