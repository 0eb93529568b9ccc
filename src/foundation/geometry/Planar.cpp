/*
 * Answers questions about points, segments and rings with free functions that keep no state and
 * hand results back by return value or reference. The sign of a cross product tells on which side
 * of a line a point lies. The test for a proper crossing rests on that sign, and the crossing
 * point, the search for the first crossed ring edge and the comparison of two rings build on this
 * test in turn. Functions that take a count clamp it to the ring first, and the step from the last
 * point back to the first supplies the closing edge.
 */
#include "foundation/geometry/Planar.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "foundation/geometry/Box2d.h"

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSameDirectionRadians = 0.1;
constexpr double kOnSegmentMargin = 5;
constexpr double kFullTurnDegrees = 360;

/// Divides first, unlike `toDegrees`, so that a half or quarter turn is exact.
double degreesOf(double radians) {
    return radians / kPi * 180;
}

// Works in `long long` so that a negative `int` count becomes 0 instead of a huge size. With 4
// points, -1 gives 0 and 9 gives 4.
size_t usableCount(size_t size, long long count) {
    return static_cast<size_t>(std::clamp<long long>(count, 0, static_cast<long long>(size)));
}

// With 4 points, index 3 leads back to 0. A lone point follows itself, which makes an edge of no
// length.
size_t nextIndex(size_t index, size_t count) {
    return index + 1 < count ? index + 1 : 0;
}

bool isBetween(double value, double a, double b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

/// Counts the edges to the left of `p`. One that passes within `onEdgeTolerance`, if there is any, decides at once.
template <class Point>
RingLocation locateInRing(const std::vector<Point>& ring, const Point& p, unsigned int count,
                          std::optional<double> onEdgeTolerance) {
    const size_t n = usableCount(ring.size(), count);
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = ring[i];
        const Point& b = ring[nextIndex(i, n)];
        // An edge covers the heights above its lower end, up to and including its upper end. For
        // edges from y 0 to 2 and from 2 to 4, a `p` at height 2 meets only the first, so the
        // shared vertex is not counted twice. Level edges fail both halves, which keeps a zero
        // height out of the division below.
        const bool spansHeight = (a.y() < p.y() && p.y() <= b.y()) || (b.y() < p.y() && p.y() <= a.y());
        if (!spansHeight || !(a.x() <= p.x() || b.x() <= p.x())) continue;

        // For the edge (0, 0) to (4, 2) and `p` (5, 1) this gives 0 + 1 / 2 * 4 = 2, which is left
        // of 5, so `inside` flips.
        const auto crossingX = a.x() + (p.y() - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
        if (onEdgeTolerance && std::abs(crossingX - p.x()) <= *onEdgeTolerance) return kOnRing;
        if (crossingX < p.x()) inside = !inside;
    }
    return inside ? kInsideRing : kOutsideRing;
}

/// Whether `p` and `q` lie strictly on opposite sides of the line through `a` and `b`.
bool separates(const Vec2d& a, const Vec2d& b, const Vec2d& p, const Vec2d& q) {
    return cross3Pt(a, b, p) * cross3Pt(a, b, q) < 0;
}

/// Works from `a1`, since products of whole map coordinates would lose most of their digits.
Vec2d meetingPoint(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    const Vec2d a = a2 - a1;
    const Vec2d b = b2 - b1;
    // With a1 (0, 0), a2 (4, 4), b1 (0, 4) and b2 (4, 0) the cross products are -16 and -32, so
    // the point is half way along `a`, at (2, 2). The divisor must not be 0; both callers rule
    // that out first.
    Vec2d point = a1 + a * cross2Pt(b1 - a1, b) / cross2Pt(a, b);
    // Callers test the point against the segments' boxes exactly, and the box of an axis-parallel segment has no width.
    if (b.x() == 0) point.x() = b1.x();
    // The first segment needs no such correction: if it is axis-parallel, the sum above adds 0 to
    // that coordinate of `a1`.
    if (b.y() == 0) point.y() = b1.y();
    return point;
}

// Returns the index of the edge's start, so `count` - 1 stands for the closing edge. `out` stays
// as it was if no edge is crossed.
std::optional<size_t> firstCrossedEdge(const std::vector<Vec2d>& ring, size_t count, const Vec2d& a, const Vec2d& b,
                                       Vec2d& out) {
    for (size_t i = 0; i < count; ++i) {
        if (calcCrossPoint(ring[i], ring[nextIndex(i, count)], a, b, out)) return i;
    }
    return std::nullopt;
}

bool isVertical(const Vec2d& a, const Vec2d& b) {
    return std::abs(a.x() - b.x()) < kEpsilon;
}

double slope(const Vec2d& from, const Vec2d& to) {
    const Vec2d d = to - from;
    if (isVertical(from, to)) return d.x() * d.y() > 0 ? kLargest : -kLargest;
    return d.y() / d.x();
}

/// The stretch that two segments on one line share.
SegmentsTopo overlapOf(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    const auto lower = [](const Vec2d& p, const Vec2d& q) { return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x(); };
    // The overlap runs from the higher of the two low ends to the lower of the two high ends: (0,
    // 0)-(4, 4) and (2, 2)-(6, 6) share (4, 4) down to (2, 2).
    const auto [aLow, aHigh] = std::minmax(a1, a2, lower);
    const auto [bLow, bHigh] = std::minmax(b1, b2, lower);
    return {std::min(aHigh, bHigh, lower), std::max(aLow, bLow, lower), SegmentsTopo::kOverlapping};
}

SegmentsTopo topoOfVerticals(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    const double top = std::min(std::max(a1.y(), a2.y()), std::max(b1.y(), b2.y()));
    const double bottom = std::max(std::min(a1.y(), a2.y()), std::min(b1.y(), b2.y()));
    // Spans of y 0 to 5 and 3 to 8 give bottom 3 and top 5. Segments that only meet end to end
    // have bottom equal to top and still count as overlapping.
    if (bottom > top || std::abs(a1.x() - b1.x()) > kEpsilon) return {};
    return {{a1.x(), top}, {a1.x(), bottom}, SegmentsTopo::kOverlapping};
}

SegmentsTopo topoOfParallels(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    if (!isRectCross(a1, a2, b1, b2)) return {};
    // If the middle of b is on the line of a, the slopes to it from both ends of a agree. For (0,
    // 0)-(2, 2) and (1, 1)-(3, 3) the middle is `a2` itself, and the slopes would be 1 and
    // -kLargest.
    const Vec2d middle = (b1 + b2) / 2;
    // No slope leads from an end to a middle that lies right on it.
    const bool onOneLine = middle == a1 || middle == a2 || std::abs(slope(a1, middle) - slope(a2, middle)) <= kEpsilon;
    return onOneLine ? overlapOf(a1, a2, b1, b2) : SegmentsTopo();
}

}  // namespace

bool isZero(float x) {
    return std::abs(x) < kFloatTolerance;
}

// The tolerance does not grow with the values. From 16 upwards neighbouring floats are further
// apart than it, so only identical ones are equal.
bool isEqual(float a, float b) {
    return isZero(a - b);
}

bool isPointXYEqual(const Vec2d& a, const Vec2d& b) {
    return std::abs(a.x() - b.x()) < kWidenedFloatTolerance && std::abs(a.y() - b.y()) < kWidenedFloatTolerance;
}

double cross2Pt(const Vec2d& a, const Vec2d& b) {
    return a.x() * b.y() - a.y() * b.x();
}

double cross3Pt(const Vec2d& origin, const Vec2d& a, const Vec2d& b) {
    return cross2Pt(a - origin, b - origin);
}

double _mult(const Vec2d& a, const Vec2d& b, const Vec2d& origin) {
    return cross3Pt(origin, a, b);
}

double dotP(const Vec2d& a, const Vec2d& b) {
    return a * b;
}

double lengthSelf(const Vec2d& v) {
    return v.length();
}

double radianX(const Vec2d& a, const Vec2d& b) {
    return clampedAcos(dotP(a, b) / a.length() / b.length());
}

// `along` is the projection times the segment's length, so it is compared with the squared length.
// For a (0, 0), b (4, 0) and p (1, 3) it is 4 of 16, the foot is (1, 0) and the distance 3. If `a`
// equals `b`, it is 0 and the first return avoids dividing by 0.
double ptToSegDist(const Vec2d& p, const Vec2d& a, const Vec2d& b) {
    const Vec2d d = b - a;
    const double along = dotP(p - a, d);
    if (along <= 0) return (p - a).length();
    if (along >= d.length2()) return (p - b).length();
    return (p - (a + d * (along / d.length2()))).length();
}

void ptToPolygon2d(const std::vector<Vec2d>& ring, const Vec2d& p, unsigned int count, double& distance) {
    const size_t n = usableCount(ring.size(), count);
    distance = kLargest;
    for (size_t i = 0; i < n; ++i) distance = std::min(distance, ptToSegDist(p, ring[i], ring[nextIndex(i, n)]));
}

double computeSignedPolygonArea(const std::vector<Vec2d>& ring) {
    // A fan from the first point, not from the origin, keeps small areas accurate at large map coordinates.
    double doubleArea = 0;
    // Starting at 2 gives rings of fewer than three points an area of 0 and never reads ring[0] of
    // an empty one. The square (0, 0), (2, 0), (2, 2), (0, 2) adds 4 + 4, so its area is 4.
    for (size_t i = 2; i < ring.size(); ++i) doubleArea += cross3Pt(ring[0], ring[i - 1], ring[i]);
    return doubleArea / 2;
}

double computePolygonArea(const std::vector<Vec2d>& ring) {
    return std::abs(computeSignedPolygonArea(ring));
}

PointExtent calcBoundingBox(const std::vector<Vec2d>& points) {
    const auto [min, max] = Box2d::around(points);
    return {min.x(), max.x(), min.y(), max.y(), {min.x(), max.y()}, {max.x(), min.y()}};
}

RingLocation ptInPolygon(const std::vector<Vec3f>& ring, const Vec3f& p, unsigned int count) {
    return locateInRing(ring, p, count, std::nullopt);
}

RingLocation ptInPolygon2d(const std::vector<Vec2d>& ring, const Vec2d& p, unsigned int count) {
    return locateInRing(ring, p, count, kWidenedFloatTolerance);
}

bool inRect(const Vec2d& corner1, const Vec2d& corner2, const Vec2d& p) {
    return Box2d::spanning(corner1, corner2).contains(p);
}

int calcPtInSegIndex(const std::vector<Vec2d>& line, const Vec2d& p) {
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2d& start = line[i - 1];
        // The angle test is stricter near the start: on the segment (0, 0)-(100, 0), (50, 4) is
        // 0.08 off and passes, while (10, 4) is 0.38 off and fails. A `p` equal to `start` has a
        // NaN angle, which fails too, so an inner vertex is found as the end of the segment before
        // it.
        if (radianX(line[i] - start, p - start) < kSameDirectionRadians &&
            Box2d::spanning(start, line[i]).widened(kOnSegmentMargin).contains(p)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool isRectCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    return Box2d::spanning(a1, a2).overlaps(Box2d::spanning(b1, b2));
}

bool _isRectCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    return isRectCross(a1, a2, b1, b2);
}

// Both side tests are needed, as one alone also holds when a segment crosses the other's line
// beyond its ends. The box test just rejects distant pairs early.
bool isLineSegmentCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    return isRectCross(a1, a2, b1, b2) && separates(a1, a2, b1, b2) && separates(b1, b2, a1, a2);
}

bool calcCrossPoint(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2, Vec2d& out) {
    // Rounding can make segments on one line seem to cross; they have no meeting point.
    if (!isLineSegmentCross(a1, a2, b1, b2) || cross2Pt(a2 - a1, b2 - b1) == 0) return false;
    out = meetingPoint(a1, a2, b1, b2);
    return true;
}

// When only a box test fails, `out` has already been overwritten.
bool calcCrossPoint2(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2, Vec2d& out) {
    return calcCrossPoint(a1, a2, b1, b2, out) && inRect(a1, a2, out) && inRect(b1, b2, out);
}

bool calcLineCrossPoint(const Vec3d& a1, const Vec3d& a2, const Vec3d& b1, const Vec3d& b2, Vec3d& out) {
    const auto flat = [](const Vec3d& p) { return Vec2d(p.x(), p.y()); };
    // Only exactly parallel lines are refused; nearly parallel ones can meet very far away.
    if (cross2Pt(flat(a2 - a1), flat(b2 - b1)) == 0) return false;
    out = Vec3d(meetingPoint(flat(a1), flat(a2), flat(b1), flat(b2)), out.z());
    return true;
}

bool calcPolygonCrossPoint(const std::vector<Vec2d>& ring, int count, const Vec2d& a, const Vec2d& b, Vec2d& out) {
    return firstCrossedEdge(ring, usableCount(ring.size(), count), a, b, out).has_value();
}

bool calcPolygonCrossPoint(const std::vector<Vec2d>& ring, int count, const Vec2d& a, const Vec2d& b, Vec2d& out,
                           Vec2d& edgeStart, Vec2d& edgeEnd, int& outside) {
    const size_t n = usableCount(ring.size(), count);
    // Held apart from `out` so that the test of `a` below still sees the caller's point, even if
    // both are one variable.
    Vec2d crossing;
    const std::optional<size_t> edge = firstCrossedEdge(ring, n, a, b, crossing);
    if (!edge) return false;
    outside = ptInPolygon2d(ring, a, static_cast<unsigned int>(ring.size())) == kInsideRing ? 0 : 1;
    out = crossing;
    edgeStart = ring[*edge];
    edgeEnd = ring[nextIndex(*edge, n)];
    return true;
}

SegmentsTopo calTwoSegmentsTopo(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    const bool aVertical = isVertical(a1, a2);
    const bool bVertical = isVertical(b1, b2);
    if (aVertical && bVertical) return topoOfVerticals(a1, a2, b1, b2);
    if (!aVertical && !bVertical && std::abs(slope(a1, a2) - slope(b1, b2)) < kEpsilon) {
        return topoOfParallels(a1, a2, b1, b2);
    }

    SegmentsTopo topo;
    if (calcCrossPoint(a1, a2, b1, b2, topo.first)) topo.relation = SegmentsTopo::kCrossing;
    return topo;
}

// Tests each edge of one ring against the other's, so the cost grows with the product of their
// sizes. An empty ring has no edges and is separate from any other.
bool isTwoPolygonsSeparate(const std::vector<Vec2d>& first, const std::vector<Vec2d>& second) {
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = 0; j < second.size(); ++j) {
            const SegmentsTopo topo = calTwoSegmentsTopo(first[i], first[nextIndex(i, first.size())], second[j],
                                                         second[nextIndex(j, second.size())]);
            if (topo.relation != SegmentsTopo::kApart) return false;
        }
    }
    return true;
}

void calInstrectPoint(const Vec3f& a1, const Vec3f& a2, const Vec3f& b1, const Vec3f& b2, Vec3f& out) {
    const Vec3f alongA = a2 - a1;
    const Vec3f alongB = b1 - b2;
    const Vec3f normal = alongA ^ alongB;
    // The factor is the position along a. For a (0, 0, 0)-(2, 0, 0), b1 (1, 1, 5) and b2 (1, -1,
    // 5) it is 8 / 16, giving (1, 0, 0). The normal shrinks with both lengths, so very short
    // segments count as parallel too.
    out = isZero(normal.length()) ? a2 : a1 + alongA * ((((b2 - a1) ^ alongB) * normal) / normal.length2());
}

// The points are taken by value, so `foot` may be the same variable as one of them. Coinciding
// ends take the first branch, which keeps a zero length out of the division.
bool calc_foot_of_upright(Vec2d p, Vec2d a, Vec2d b, Vec2d& foot) {
    const Vec2d d = b - a;
    if (std::abs(d.x()) < kWidenedFloatTolerance) {
        foot.set(a.x(), p.y());
        return isBetween(p.y(), a.y(), b.y());
    }
    if (std::abs(d.y()) < kWidenedFloatTolerance) {
        foot.set(p.x(), a.y());
        return isBetween(p.x(), a.x(), b.x());
    }
    foot = a + d * (dotP(p - a, d) / d.length2());
    // Rounding can push a foot at an end just outside the box, hence the two tolerant comparisons.
    return inRect(a, b, foot) || isPointXYEqual(foot, a) || isPointXYEqual(foot, b);
}

double calc_rotate_angle(const Vec2d& u, const Vec2d& v) {
    const double degrees = degreesOf(clampedAcos(dotP(u, v) / (u.length() * v.length())));
    // The arc cosine does not tell left from right; the cross product does. From (1, 0) to (0, -1)
    // it is -1, so 90 becomes 270. Opposite vectors give 0 and stay at 180.
    return cross2Pt(u, v) > 0 ? degrees : kFullTurnDegrees - degrees;
}

double calDirectAngle(const Vec2d& from, const Vec2d& to) {
    return calc_rotate_angle({1, 0}, to - from);
}

bool calIncludedAngle(const Vec2d& origin, const Vec2d& a, const Vec2d& b, double& degrees) {
    degrees = degreesOf(radianX(a - origin, b - origin));
    return true;
}

double calc_angle_of_two_segments(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    const double degrees = degreesOf(radianX(a2 - a1, b2 - b1));
    // Segments have no direction here, so 120 degrees folds to 60.
    return std::min(degrees, kFullTurnDegrees / 2 - degrees);
}

bool isSameDirection(const Vec2d& from, const Vec2d& to, double angle, double& direction) {
    direction = std::atan2(to.y() - from.y(), to.x() - from.x());
    return std::abs(wrapRadians(angle) - direction) < kSameDirectionRadians;
}

double wrapRadians(double angle) {
    // Subtracts the nearest whole number of turns: 1.5 pi becomes -0.5 pi. The result can be
    // either end of the range, so -pi is mapped to pi below.
    const double wrapped = std::remainder(angle, 2 * kPi);
    return wrapped == -kPi ? kPi : wrapped;
}
