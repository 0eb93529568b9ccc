/*
 * Gives walls smooth shading by adding up the unit normals of the faces at every wall vertex and
 * scaling the sums back to length one. The two overloads share the work and differ in how their
 * index lists are read.
 */
#include "features/areas/WallNormals.h"

#include "database/data/areas/QJExtent.h"
#include "database/data/areas/QJModel.h"

namespace {

/// How an index list spells its faces: `corners` indices each, a new face every `step`.
struct FaceLayout {
    size_t corners;
    size_t step;
};

constexpr FaceLayout kTriangleList{3, 3};
// Neighbouring faces of a strip share two indices, so 8 indices make three faces, starting at 0, 2
// and 4.
constexpr FaceLayout kQuadStrip{4, 2};

void addFaceNormals(QJPlane& solid, const std::vector<QJPlane::IndexList>& walls, FaceLayout layout) {
    if (solid.vertexCount == 0) return;
    solid.normals.resize(solid.vertexCount);
    for (const QJPlane::IndexList& wall : walls) {
        for (size_t first = 0; first + layout.corners <= wall.size(); first += layout.step) {
            const auto corner = [&](size_t k) { return solid.vertices[wall[first + k]]; };
            // Scaled to length one before it is added, so that a large face counts no more than a
            // small one.
            const Vec3f normal = unitVector((corner(1) - corner(0)) ^ (corner(2) - corner(0)));
            for (size_t k = 0; k < layout.corners; ++k) solid.normals[wall[first + k]] += normal;
        }
    }
    for (Vec3f& normal : solid.normals) normal = unitVector(normal);
}

}  // namespace

void addWallNormals(QJModel& model) {
    addFaceNormals(model, model.walls, kTriangleList);
}

void addWallNormals(QJExtent& extent) {
    addFaceNormals(extent, extent.sideStrips, kQuadStrip);
}
