#pragma once

#include <optional>
#include <vector>

#include "foundation/Math.h"

namespace TraceLine {

struct LineSeg {
    /// The squared distance from `point` to the segment's nearest point, `foot`. NaN for a segment of length 0.
    float dot2LineSegDist(Vec3f& foot, const Vec3f& point) const;
    /// Where `point` lies along the segment: 0 at the start, 1 at the end, and beyond.
    [[nodiscard]] float relation(const Vec3f& point) const;
    /// The point at such a place.
    [[nodiscard]] Vec3f dot2LinePedal(float t) const { return start + (end - start) * t; }

    Vec3f start;
    Vec3f end;
};

}  // namespace TraceLine

/// The course of a route line, with the texture coordinate v of each of its points. It tells the v at the anchor.
class BrokenLine {
public:
    static constexpr int kNoSegment = -1;

    /// Takes the course, and forgets the v values and the anchor.
    void init(const std::vector<Vec3f>& points);
    /// One v for each point; none for a line without a mesh.
    void setVs(std::vector<float> vs) { vs_ = std::move(vs); }
    void reset() { vs_.clear(); }

    /// Puts the anchor on the nearest segment; of several that are equally near, on the first.
    void updateAnchorPoint(const Vec3f& point);
    [[nodiscard]] int getAnchorSegment() const { return anchorSegment_; }
    /// The anchor's place on its segment.
    [[nodiscard]] const Vec3f& getFinalPedal() const { return foot_; }

    /// Nothing without v values or without an anchor.
    [[nodiscard]] std::optional<float> anchorV(float vPerUnit) const;
    /// Nothing without v values.
    [[nodiscard]] std::optional<float> lastV() const;

private:
    std::vector<float> vs_;
    std::vector<TraceLine::LineSeg> segments_;
    int anchorSegment_ = kNoSegment;
    Vec3f foot_;
};
