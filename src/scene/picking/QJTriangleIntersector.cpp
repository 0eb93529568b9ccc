#include "scene/picking/QJTriangleIntersector.h"

#include <optional>

namespace {

/// How far a line passes from the edge `from`-`to`, as a share of the way to the opposite vertex, which makes it that
/// vertex's weight. Nothing if the line passes outside the triangle.
std::optional<double> weightOfOpposite(const Vec3d& opposite, const Vec3d& from, const Vec3d& to, const Vec3d& origin,
                                       const Vec3d& direction) {
    const Vec3d across = (to - from) ^ direction;
    const double toLine = (origin - from) * across;
    const double toVertex = (opposite - from) * across;
    if (toVertex >= 0 ? toLine < 0 || toLine > toVertex : toLine > 0 || toLine < toVertex) return std::nullopt;
    return toLine == 0 ? 0.0 : toLine / toVertex;
}

/// The weights of the three vertices at the point where a line crosses the triangle; they add up to 1.
///
/// In double precision: an orthographic ray starts thousands of screens away, and in floats it slips between triangles.
std::optional<Vec3f> crossingWeights(const Vec3d& p1, const Vec3d& p2, const Vec3d& p3, const Vec3d& origin,
                                     const Vec3d& direction) {
    if (p1 == p2 || p2 == p3 || p1 == p3) return std::nullopt;
    const auto r3 = weightOfOpposite(p3, p1, p2, origin, direction);
    if (!r3) return std::nullopt;
    const auto r1 = weightOfOpposite(p1, p2, p3, origin, direction);
    if (!r1) return std::nullopt;
    const auto r2 = weightOfOpposite(p2, p3, p1, origin, direction);
    if (!r2) return std::nullopt;

    const double total = *r1 + *r2 + *r3;
    if (total == 0) return std::nullopt;
    return Vec3f(Vec3d(*r1, *r2, *r3) / total);
}

}  // namespace

void QJTriangleIntersector::set(const Vec3f& start, const Vec3f& end, float ratioLimit, bool vertexDataTemporary) {
    hit_ = false;
    triangleCount_ = 0;
    ratioLimit_ = ratioLimit;
    start_ = start;
    length_ = (end - start).length();
    direction_ = unitVector(end - start);
    temporaryVertexData = vertexDataTemporary;
}

void QJTriangleIntersector::intersectFunc(const QJNode* node, const Vec3f& p1, const Vec3f& p2, const Vec3f& p3) {
    const unsigned index = triangleCount_++;
    const auto weights = crossingWeights(p1, p2, p3, start_, direction_);
    if (!weights) return;

    const Vec3f point = p1 * weights->x() + p2 * weights->y() + p3 * weights->z();
    const float distance = (point - start_) * direction_;
    const float ratio = distance / length_;
    // A NaN key would break the order of the hits.
    if (distance < 0 || distance > length_ || std::isnan(ratio)) return;

    const auto kept = [this](const Vec3f& vertex) { return temporaryVertexData ? nullptr : &vertex; };
    intersections_.emplace(
        ratio, QJTriangleIntersection{index, unitVector((p2 - p1) ^ (p3 - p2)), weights->x(), kept(p1), weights->y(),
                                      kept(p2), weights->z(), kept(p3), node, intersectMatrix_});
    hit_ = true;
}

Vec3f QJTriangleIntersector::getIntersectCoord(QJTriangleIntersections::const_iterator hit) const {
    const auto& [ratio, intersection] = *hit;
    const Vec3f start = start_ * intersection.matrix;
    const Vec3f end = (start_ + direction_ * length_) * intersection.matrix;
    return start * (1 - ratio) + end * ratio;
}
