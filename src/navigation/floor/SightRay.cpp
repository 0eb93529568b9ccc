/*
 * Finds where a ray from a fixed origin meets a segment. The constructor derives slope and
 * direction once, and every query reads them. Vertical rays have no usable slope and interpolate
 * along the segment instead; the others intersect whole lines, then drop a hit behind the origin
 * by the sign of its x offset.
 */
#include "navigation/floor/SightRay.h"

#include "foundation/geometry/Box2d.h"
#include "foundation/geometry/Planar.h"

// Parallel cases are left to the arithmetic: they give an infinite or NaN hit, which lies in no box.

namespace {

constexpr int kUp = 90;
constexpr int kDown = 270;
constexpr double kAxisTolerance = 1e-6;

}  // namespace

SightRay::SightRay(const Vec2d& origin, int degrees)
    : origin_(origin), slope_(std::tan(toRadians(degrees))), vertical_(degrees == kUp || degrees == kDown) {
    // In floating point the cosine of 90 degrees is about 6e-17, so x is set to an exact 0.
    direction_.set(vertical_ ? 0 : std::cos(toRadians(degrees)), std::sin(toRadians(degrees)));
}

bool SightRay::hits(const Vec2d& a, const Vec2d& b, Vec2d& hit) const {
    if (vertical_) return verticalHits(a, b, hit);
    return lineMeets(a, b, hit) && direction_.x() * (hit.x() - origin_.x()) > 0;
}

bool SightRay::verticalHits(const Vec2d& a, const Vec2d& b, Vec2d& hit) const {
    const double x = origin_.x();
    if (x < std::min(a.x(), b.x()) || x > std::max(a.x(), b.x())) return false;
    hit.set(x, a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x()));
    const bool behind = direction_.y() > 0 ? hit.y() < origin_.y() : hit.y() > origin_.y();
    return !behind && inRect(a, b, hit);
}

bool SightRay::lineMeets(const Vec2d& a, const Vec2d& b, Vec2d& hit) const {
    const Box2d box = Box2d::spanning(a, b);
    if (box.max.x() - box.min.x() < kAxisTolerance) {
        hit.set(box.min.x(), origin_.y() + (box.min.x() - origin_.x()) * slope_);
        return box.contains(hit);
    }
    if (box.max.y() - box.min.y() <= kAxisTolerance) {
        // Taking y straight from the box keeps rounding from pushing the hit out of a box with
        // almost no height.
        hit.set(origin_.x() + (box.min.y() - origin_.y()) / slope_, box.min.y());
        return box.contains(hit);
    }

    const double segmentSlope = (b.y() - a.y()) / (b.x() - a.x());
    // Equates the two lines: from (0,0) at slope 1 against (0,2)-(2,0), x = 2 / (1 + 1) = 1.
    hit.x() = ((a.y() - origin_.y()) - (a.x() * segmentSlope - origin_.x() * slope_)) / (slope_ - segmentSlope);
    hit.y() = origin_.y() + slope_ * (hit.x() - origin_.x());
    // Rounding can put a hit at a segment's end just outside the box, so matching either end also
    // counts.
    return box.contains(hit) || isPointXYEqual(hit, a) || isPointXYEqual(hit, b);
}
