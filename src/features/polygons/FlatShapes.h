#pragma once

// What the nodes and layers of polygons, polygon marks and mask polygons share.

#include <algorithm>
#include <memory>
#include <vector>

#include "database/data/areas/QJPlane.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/QJNodeGroup.h"

/// What a layer answers in place of a child index when it has added nothing.
inline constexpr int kNoShapeAdded = -1;

/// Whether the point lies inside the outline of a triangulated flat shape, and in none of its holes.
[[nodiscard]] bool flatShapeContains(const QJPlane& shape, const Vec2f& point);

/// Adds a `Node` over a new, triangulated `Data` with this outline, ready to be drawn, and returns its index. Adds
/// nothing for a point that is not finite, and for more points than a mesh can hold.
template <class Node, class Data>
int addShape(QJNodeGroup& layer, std::vector<Vec3f> outline) {
    if (!std::all_of(outline.begin(), outline.end(), isFinite<Vec3f>)) return kNoShapeAdded;
    const QJDataRef<Data> shape(new Data);
    shape->vertices = std::move(outline);
    if (!shape->triangulateProcess()) return kNoShapeAdded;

    Node* node = layer.adoptNode(std::make_unique<Node>(shape.get()));
    node->updateRenderMatrix(layer.getRenderMatrix());
    node->initRender();
    return layer.getChildrenNumber() - 1;
}

/// `addShape` for an outline in map coordinates, which are converted in the precision of `Point3`. Also adds nothing
/// for fewer than three points, and in a layer to which no map coordinates convert.
template <class Node, class Data, class Point3, class Point2>
int addShapeByMapCoords(QJNodeGroup& layer, const std::vector<Point2>& mapPoints) {
    std::vector<Point3> points;
    points.reserve(mapPoints.size());
    for (const Point2& point : mapPoints) points.emplace_back(point, 0);
    if (points.size() < 3 || !QJConvertMapCoordsToLayerNodeCoords(&layer, points)) return kNoShapeAdded;
    return addShape<Node, Data>(layer, std::vector<Vec3f>(points.begin(), points.end()));
}
