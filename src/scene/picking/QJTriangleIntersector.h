#pragma once

#include <limits>
#include <map>

#include "foundation/Math.h"
#include "scene/QJNodeVisitor.h"

/// Where a segment meets a triangle.
struct QJTriangleIntersection {
    /// Counts the triangles tested since the segment was set.
    unsigned index = 0;
    Vec3f normal;
    // The hit point is the sum of the three vertices, each times its weight. The vertices are null if they were
    // declared temporary.
    float r1 = 0;
    const Vec3f* v1 = nullptr;
    float r2 = 0;
    const Vec3f* v2 = nullptr;
    float r3 = 0;
    const Vec3f* v3 = nullptr;
    const QJNode* node = nullptr;
    /// Takes scene coordinates to those of the floor in which the hit was found.
    Matrixf matrix;
};

/// Hits by their distance along the segment, as a share of its length: nearest first.
using QJTriangleIntersections = std::multimap<float, QJTriangleIntersection>;

/// Tests one segment against the triangles it is fed, from either side, and collects the hits.
class QJTriangleIntersector : public QJTriangleFunctor {
public:
    /// Replaces the segment. The hits found so far stay.
    void set(const Vec3f& start, const Vec3f& end, float ratioLimit, bool vertexDataTemporary);
    /// Sets the matrix that later hits record.
    void setIntersectMatrix(const Matrixf& matrix) { intersectMatrix_ = matrix; }

    void intersectFunc(const QJNode* node, const Vec3f& p1, const Vec3f& p2, const Vec3f& p3) override;

    /// The point of a hit in the frame of its floor, provided that the segment is in scene coordinates again.
    [[nodiscard]] Vec3f getIntersectCoord(QJTriangleIntersections::const_iterator hit) const;

    [[nodiscard]] const QJTriangleIntersections& getIntersections() const { return intersections_; }
    /// Whether a triangle was hit since the segment was last set.
    [[nodiscard]] bool hasHit() const { return hit_; }
    /// Kept for the caller; it does not limit the test.
    [[nodiscard]] float getRatioLimit() const { return ratioLimit_; }

private:
    Vec3f start_;
    Vec3f direction_;
    float length_ = 0;
    unsigned triangleCount_ = 0;
    float ratioLimit_ = std::numeric_limits<float>::max();
    bool hit_ = false;
    Matrixf intersectMatrix_;
    QJTriangleIntersections intersections_;
};
