#pragma once

#include <vector>

#include "scene/QJNodeGroup.h"

/// Holds areas that the host lays onto a floor. Sizes are in map units.
///
/// Each operation returns the new child's index, or `kNoShapeAdded`.
class QJPolygonMarkLayer : public QJNodeGroup {
public:
    /// Keeps no data: each mark's data belongs to its node alone.
    explicit QJPolygonMarkLayer(QJData* /*data*/) { type_ = QJ_NODE_POLYGON_MARK_LAYER; }

    /// A polygon of at least three points.
    int addPolygonMarkNodeByMapCoords(const std::vector<Vec2d>& points);
    /// A rectangle along the map's axes.
    int addPolygonMarkNodeByMapCoords(double width, double height, const Vec2d& centre);
    /// A circle of `segments` points. With fewer than three the mark is added, but shows nothing.
    int addPolygonMarkNodeByMapCoords(float radius, const Vec2d& centre, unsigned int segments);
};
