/*
 * Projects an anchor onto a polyline and turns its place there into a texture coordinate. init
 * cuts the course into segments, updateAnchorPoint picks a segment and foot_, and anchorV adds the
 * way along that segment to the v of its start. setVs must follow init, which clears the v values.
 */
#include "features/lines/BrokenLine.h"

#include <cfloat>

// From (0,0,0) to (10,0,0), the point (4,3,0) has t = 40 / 100 = 0.4, so foot is (4,0,0) and the
// result 9.
float TraceLine::LineSeg::dot2LineSegDist(Vec3f& foot, const Vec3f& point) const {
    const float t = relation(point);
    foot = t < 0 ? start : t > 1 ? end : dot2LinePedal(t);
    return (point - foot).length2();
}

float TraceLine::LineSeg::relation(const Vec3f& point) const {
    const Vec3f along = end - start;
    return (point - start) * along / along.length2();
}

void BrokenLine::init(const std::vector<Vec3f>& points) {
    reset();
    anchorSegment_ = kNoSegment;
    segments_.clear();
    for (size_t i = 1; i < points.size(); ++i) segments_.push_back({points[i - 1], points[i]});
}

void BrokenLine::updateAnchorPoint(const Vec3f& point) {
    anchorSegment_ = kNoSegment;
    float nearest = FLT_MAX;
    for (size_t i = 0; i < segments_.size(); ++i) {
        Vec3f foot;
        // A NaN distance compares false, so a segment of length 0 never becomes the anchor's.
        if (const float distance = segments_[i].dot2LineSegDist(foot, point); distance < nearest) {
            nearest = distance;
            anchorSegment_ = static_cast<int>(i);
            foot_ = foot;
        }
    }
}

std::optional<float> BrokenLine::anchorV(float vPerUnit) const {
    if (anchorSegment_ == kNoSegment || anchorSegment_ >= static_cast<int>(vs_.size())) return std::nullopt;
    // Segment i starts at point i, so both share an index. With v 2 at the start, 3 units to the
    // foot and 0.5 per unit, the result is 3.5.
    return vs_[anchorSegment_] + (foot_ - segments_[anchorSegment_].start).length() * vPerUnit;
}

std::optional<float> BrokenLine::lastV() const {
    return vs_.empty() ? std::nullopt : std::optional(vs_.back());
}
