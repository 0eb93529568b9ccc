#pragma once

#include "database/data/areas/QJPlane.h"

/// A polygon marker that the host draws on a floor.
class QJPolygonMark : public QJPlane {
public:
    QJPolygonMark() : QJPlane(QJ_DATA_POLYGON_MARK) {}

    bool triangulateProcess();

    void calcBoundingBox() override { growBoxOverVertices(); }

    /// The outline as it was given, followed by its first two points again; left alone for under three points.
    std::vector<Vec3f> border;
    /// In map units. While it is negative, the node's offset mode decides how high the mark sits.
    float height = kNoHeight;
};
