#pragma once

#include <vector>

#include "foundation/Math.h"
#include "foundation/geometry/Planar.h"

/// A polygon's outline in map coordinates; the closing edge is implied.
using NaviRing = std::vector<Vec2d>;

[[nodiscard]] inline RingLocation locateInRing(const NaviRing& ring, const Vec2d& point) {
    return ptInPolygon2d(ring, point, static_cast<unsigned>(ring.size()));
}

[[nodiscard]] inline double distanceToOutline(const NaviRing& ring, const Vec2d& point) {
    double distance = 0;
    ptToPolygon2d(ring, point, static_cast<unsigned>(ring.size()), distance);
    return distance;
}

[[nodiscard]] inline Vec2d midpoint(const Vec2d& a, const Vec2d& b) {
    return (a + b) * 0.5;
}

/// Whether `test(start, end)` holds for some edge. Edges are tried in ring order, the closing one last.
template <class Test>
bool anyEdge(const NaviRing& ring, Test test) {
    for (size_t i = 0; i < ring.size(); ++i) {
        if (test(ring[i], ring[i + 1 < ring.size() ? i + 1 : 0])) return true;
    }
    return false;
}

template <class Visitor>
void forEachEdge(const NaviRing& ring, Visitor visit) {
    anyEdge(ring, [&](const Vec2d& start, const Vec2d& end) {
        visit(start, end);
        return false;
    });
}

struct ObstructLineSegment {
    Vec2d start;
    Vec2d end;
};

enum SegmentMeeting : int { kSegmentsApart = 0, kSegmentsMeet = 1, kSegmentsCollinear = 2 };

/// (a - c) x (b - c).
[[nodiscard]] double Multiply(const Vec2d& a, const Vec2d& b, const Vec2d& c);
/// Whether the point lies on the segment, its ends included.
[[nodiscard]] bool IsOnline(const Vec2d& p, const ObstructLineSegment& segment);
/// Whether the segments cross, touch or overlap.
[[nodiscard]] bool Intersect(const ObstructLineSegment& first, const ObstructLineSegment& second);
/// a-b against c-d. Segments on one line are collinear however far apart they are.
[[nodiscard]] SegmentMeeting Intersect(const Vec2d& a, const Vec2d& b, const Vec2d& c, const Vec2d& d);
/// Even-odd test over the first `count` points. Never gives `kOnRing`.
[[nodiscard]] RingLocation ptInPolygon(const NaviRing& ring, const Vec2d& p, unsigned int count);
/// The maxima start at 0, so a box of negative coordinates reaches up to the axes. Lift ranking depends on its size.
void calc_bound_box(const std::vector<Vec2d>& points, float& minX, float& maxX, float& minY, float& maxY);
