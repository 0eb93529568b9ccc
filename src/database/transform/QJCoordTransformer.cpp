/*
 * Converts 2D points between two frames, each built from an origin and two axis ends. A point is
 * projected onto the axes of the frame it comes from, then placed in the other in proportion to
 * the first frame's lengths. Both directions use the same routine with the frames swapped.
 */
#include "database/transform/QJCoordTransformer.h"

using Point = QJCoordTransformer::Point;

namespace {

constexpr size_t kFramePoints = 3;

Vec2d toVector(const Point& point) {
    return {point[0], point[1]};
}

CoordFrame frameOf(const std::vector<Point>& points) {
    return {toVector(points[0]), toVector(points[1]), toVector(points[2])};
}

Point carry(const Point& point, const CoordFrame& from, const CoordFrame& to) {
    const Vec2d carried = to.pointInProportion(from.project(toVector(point)), from.lengths);
    return {carried.x(), carried.y()};
}

}  // namespace

void QJCoordTransformer::init(const std::vector<Point>& source, const std::vector<Point>& destination) {
    // Both sizes are checked before either frame is assigned, so a bad destination list cannot
    // leave a new source frame paired with an old destination.
    if (source.size() != kFramePoints || destination.size() != kFramePoints) return;
    source_ = frameOf(source);
    destination_ = frameOf(destination);
}

Point QJCoordTransformer::transform(const Point& point) const {
    return carry(point, source_, destination_);
}

Point QJCoordTransformer::retransform(const Point& point) const {
    return carry(point, destination_, source_);
}

double QJCoordTransformer::_calcLength(const Point& vector) {
    return toVector(vector).length();
}
