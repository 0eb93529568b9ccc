/*
 * Tests points against a shape with holes and turns its rings into one indexed vertex list.
 * Triangulation comes first, since it settles how many points remain; only if 16-bit indices can
 * address them are the holes' points appended and, for a solid, the whole set doubled. Otherwise
 * the mesh is discarded.
 */
#include "database/data/areas/QJPlane.h"

#include <algorithm>

#include "foundation/geometry/Planar.h"
#include "foundation/triangulation/Triangulate.h"

namespace {

bool isInside(const QJPlane::Ring& ring, size_t pointCount, const Vec3f& point) {
    return ptInPolygon(ring, point, static_cast<unsigned>(std::min(pointCount, ring.size()))) != kOutsideRing;
}

}  // namespace

bool QJPlane::contain(const Vec3f& point) const {
    const auto surroundsPoint = [&](const Ring& hole) { return isInside(hole, hole.size(), point); };
    return std::none_of(holes.begin(), holes.end(), surroundsPoint) && isInside(vertices, outlineCount, point);
}

bool QJPlane::triangulateFlat() {
    const size_t pointCount = cutTriangles();
    if (pointCount > kMaxVertexCount) return discardMesh();

    appendHolePoints();
    vertexCount = static_cast<int>(pointCount);
    return true;
}

bool QJPlane::triangulateSolid(float topLift, float bottomDrop) {
    const size_t pointCount = cutTriangles();
    // The doubled count must fit: 32768 points still pass, 32769 do not.
    if (vertices.empty() || 2 * pointCount > kMaxVertexCount) return discardMesh();

    // Taken before the holes' points are appended, while `vertices` is still the outline alone.
    outlineCount = static_cast<int>(vertices.size());
    vertices.reserve(2 * pointCount);
    appendHolePoints();
    for (size_t i = 0; i < pointCount; ++i) {
        // The copy is made before the lift, so each half moves from the original height. A lift of
        // 0 and a drop of 500 turn z = 0 into 0 above and -500 below.
        vertices.push_back(vertices[i]);
        vertices[i].z() += topLift;
        vertices.back().z() -= bottomDrop;
    }
    vertexCount = static_cast<int>(vertices.size());
    return true;
}

void QJPlane::dropHolesShorterThan(size_t pointCount) {
    const auto isShort = [&](const Ring& hole) { return hole.size() < pointCount; };
    holes.erase(std::remove_if(holes.begin(), holes.end(), isShort), holes.end());
}

void QJPlane::growBoxOverVertices() {
    // Before triangulation and after a discarded mesh the count is 0, so the box does not grow.
    const int count = std::min(vertexCount, static_cast<int>(vertices.size()));
    for (int i = 0; i < count; ++i) boundingBox_.expandBy(vertices[i]);
}

size_t QJPlane::cutTriangles() {
    if (holes.empty()) {
        TriangulateProcessEarclip(vertices, indices);
    } else {
        TriangulateProcessWithHolesEarclip(vertices, holes.data(), static_cast<int>(holes.size()), indices);
    }
    size_t pointCount = vertices.size();
    for (const Ring& hole : holes) pointCount += hole.size();
    return pointCount;
}

void QJPlane::appendHolePoints() {
    for (const Ring& hole : holes) vertices.insert(vertices.end(), hole.begin(), hole.end());
}

bool QJPlane::discardMesh() {
    indices.clear();
    vertexCount = 0;
    return false;
}
