#include "features/polygons/FlatShapes.h"

#include "foundation/geometry/Planar.h"

bool flatShapeContains(const QJPlane& shape, const Vec2f& point) {
    const auto isInRing = [&](const QJPlane::Ring& ring, size_t count) {
        return ptInPolygon(ring, Vec3f(point, 0), static_cast<unsigned>(count)) != kOutsideRing;
    };

    // The holes' points follow the outline's in the vertices, and do not make one ring with them.
    int outlineCount = shape.vertexCount;
    for (const QJPlane::Ring& hole : shape.holes) {
        if (isInRing(hole, hole.size())) return false;
        outlineCount -= static_cast<int>(hole.size());
    }
    return outlineCount >= 3 && isInRing(shape.vertices, outlineCount);
}
