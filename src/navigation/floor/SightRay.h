#pragma once

#include "foundation/Math.h"

/// A ray along which a free point looks for a road.
class SightRay {
public:
    /// `degrees` count counter-clockwise from the +x axis.
    SightRay(const Vec2d& origin, int degrees);

    [[nodiscard]] const Vec2d& direction() const { return direction_; }

    /// Whether the ray meets the segment, and where; `hit` may also be written on a miss. A parallel segment is never
    /// met, and only the rays at 90 and 270 degrees meet a segment at their own origin.
    bool hits(const Vec2d& a, const Vec2d& b, Vec2d& hit) const;

private:
    bool verticalHits(const Vec2d& a, const Vec2d& b, Vec2d& hit) const;
    bool lineMeets(const Vec2d& a, const Vec2d& b, Vec2d& hit) const;

    Vec2d origin_;
    Vec2d direction_;
    double slope_;
    bool vertical_;
};
