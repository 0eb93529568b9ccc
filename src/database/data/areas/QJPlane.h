#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/data/QJData.h"

/// A flat shape with holes: the base of the area features.
///
/// Fill `vertices` with the outline and `holes` with the hole rings, all without their closing points, then call the
/// subclass's `triangulateProcess` once. That returns false, and leaves the shape with no index lists and a
/// `vertexCount` of 0, when there are more vertices than 16-bit indices can address.
class QJPlane : public QJData {
public:
    using Ring = std::vector<Vec3f>;
    using IndexList = std::vector<uint16_t>;

    static constexpr size_t kMaxVertexCount = size_t{UINT16_MAX} + 1;

    QJPlane() = default;

    /// Whether x and y lie inside the first `outlineCount` vertices and outside every hole.
    [[nodiscard]] bool contain(const Vec3f& point) const;

    /// The outline; once triangulated, followed by the holes' points and, for solids, by a second copy of both.
    std::vector<Vec3f> vertices;
    std::vector<Ring> holes;
    /// Triangles, three indices into `vertices` each.
    IndexList indices;
    /// One for each vertex; filled by the node that shows the shape.
    std::vector<Vec3f> normals;
    /// Stays 0 for polygons and polygon marks, which therefore `contain` no point.
    int outlineCount = 0;
    int vertexCount = 0;

protected:
    explicit QJPlane(QJDataType dataType) : QJData(dataType) {}

    /// Triangulates a shape of one face.
    bool triangulateFlat();
    /// Triangulates the top of a solid, then doubles the vertices: vertex k of the top, raised by `topLift`, lies above
    /// vertex k + `vertexCount` / 2 of the bottom, lowered by `bottomDrop`. Also false without an outline.
    bool triangulateSolid(float topLift, float bottomDrop);
    void dropHolesShorterThan(size_t pointCount);
    void growBoxOverVertices();

private:
    /// Cuts the triangles, which also rids the rings of repeated points and turns them counter-clockwise. Returns the
    /// number of points left in all rings.
    size_t cutTriangles();
    void appendHolePoints();
    bool discardMesh();
};
