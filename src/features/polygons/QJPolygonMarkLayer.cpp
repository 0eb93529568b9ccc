/*
 * Adds marks from points, a rectangle or a circle. The first two go through map coordinates corner
 * by corner, whereas the circle converts only its centre and radius and is then generated in the
 * layer's own frame.
 */
#include "features/polygons/QJPolygonMarkLayer.h"

#include "features/polygons/FlatShapes.h"
#include "features/polygons/QJPolygonMarkNode.h"
#include "foundation/geometry/Shapes.h"

int QJPolygonMarkLayer::addPolygonMarkNodeByMapCoords(const std::vector<Vec2d>& points) {
    return addShapeByMapCoords<QJPolygonMarkNode, QJPolygonMark, Vec3d>(*this, points);
}

int QJPolygonMarkLayer::addPolygonMarkNodeByMapCoords(double width, double height, const Vec2d& centre) {
    std::vector<Vec2d> corners;
    generateSquare(width, height, centre, corners);
    return addPolygonMarkNodeByMapCoords(corners);
}

int QJPolygonMarkLayer::addPolygonMarkNodeByMapCoords(float radius, const Vec2d& centre, unsigned int segments) {
    // The radius is converted as a segment from the centre to a point `radius` further along y;
    // the distance between the converted ends is the radius in the layer's units.
    std::vector<Vec3d> spoke{{centre, 0}, {centre + Vec2d(0, radius), 0}};
    // The segment count is checked first, so that an excessive one never gets a ring allocated.
    if (segments > QJPlane::kMaxVertexCount || !QJConvertMapCoordsToLayerNodeCoords(this, spoke)) return kNoShapeAdded;
    const Vec3d& hub = spoke.front();

    std::vector<Vec2d> ring;
    generateCircle(static_cast<float>((spoke.back() - hub).length()), segments, Vec2d(hub.x(), hub.y()), ring);
    std::vector<Vec3f> outline;
    outline.reserve(ring.size());
    for (const Vec2d& point : ring) outline.push_back(Vec3d(point, hub.z()));
    return addShape<QJPolygonMarkNode, QJPolygonMark>(*this, std::move(outline));
}
