/*
 * Decides how points, segments and rings lie relative to each other, mostly by the signs of cross
 * products. The segment tests share one helper that checks sides, and the ring test counts crossed
 * edges.
 */
#include "navigation/graph/NaviGeometry.h"

#include <limits>

#include "foundation/geometry/Box2d.h"

namespace {

constexpr double kOnLineTolerance = 1e-5;

bool straddlesLineOf(const ObstructLineSegment& segment, const ObstructLineSegment& line) {
    // The product is negative for ends on opposite sides and 0 if one is on the line: (1,1)-(1,-1)
    // against (0,0)-(4,0) gives 4 * -4 = -16.
    return cross3Pt(line.start, line.end, segment.start) * cross3Pt(line.start, line.end, segment.end) <= 0;
}

}  // namespace

double Multiply(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    return cross3Pt(c, a, b);
}

bool IsOnline(const Vec2d& p, const ObstructLineSegment& segment) {
    // The cross product grows with the segment's length, so at length 10 a point may be only 1e-6
    // off the line.
    return std::abs(cross3Pt(p, segment.start, segment.end)) < kOnLineTolerance &&
           inRect(segment.start, segment.end, p);
}

bool Intersect(const ObstructLineSegment& first, const ObstructLineSegment& second) {
    // Segments apart on one line pass both side tests, as (0,0)-(1,0) and (2,0)-(3,0) do; only the
    // box test rejects them.
    return isRectCross(first.start, first.end, second.start, second.end) && straddlesLineOf(second, first) &&
           straddlesLineOf(first, second);
}

SegmentMeeting Intersect(const Vec2d& a, const Vec2d& b, const Vec2d& c, const Vec2d& d) {
    // Must come first, since overlapping collinear segments would otherwise count as meeting.
    if (cross3Pt(a, c, d) == 0 && cross3Pt(b, c, d) == 0) return kSegmentsCollinear;
    return Intersect({a, b}, {c, d}) ? kSegmentsMeet : kSegmentsApart;
}

RingLocation ptInPolygon(const NaviRing& ring, const Vec2d& p, unsigned int count) {
    bool inside = false;
    for (unsigned int i = 0; i < count; ++i) {
        const Vec2d& a = ring[i];
        const Vec2d& b = ring[(i + 1) % count];
        // Treating a corner level with the point as above it counts a shared corner consistently,
        // and skipping level edges keeps the division below from dividing by zero.
        if ((a.y() < p.y()) == (b.y() < p.y()) || std::min(a.x(), b.x()) > p.x()) continue;
        if (a.x() + (p.y() - a.y()) / (b.y() - a.y()) * (b.x() - a.x()) < p.x()) inside = !inside;
    }
    return inside ? kInsideRing : kOutsideRing;
}

void calc_bound_box(const std::vector<Vec2d>& points, float& minX, float& maxX, float& minY, float& maxY) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Points (-5,-3) and (-2,-1) thus give maxima of 0, and an empty list leaves the minima
    // infinite.
    Box2d box{{kInfinity, kInfinity}, {0, 0}};
    for (const Vec2d& point : points) box.expandBy(point);
    minX = static_cast<float>(box.min.x());
    maxX = static_cast<float>(box.max.x());
    minY = static_cast<float>(box.min.y());
    maxY = static_cast<float>(box.max.y());
}
