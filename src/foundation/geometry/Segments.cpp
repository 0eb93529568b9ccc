/*
 * Measures segments, tells on which side of them points lie, and cuts them against polygons. To
 * cut a segment, the code collects its crossings with each polygon edge, accepting only those that
 * pass the strict test from Planar, and then checks that neither end is inside. The search for an
 * inner point uses the same inside test. Lengths, signs of cross products and sides of a line each
 * have a tolerance of their own, and output lists are appended to, not cleared.
 */
#include "foundation/geometry/Segments.h"

#include <limits>

#include "foundation/geometry/Planar.h"

namespace {

constexpr double kLengthTolerance = 0.001;
constexpr double kCompareTolerance = 1e-6;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kContourEndRadians = 6.19591884457987;
// Tried from far to near, so that a point well clear of the edge is preferred and a thin polygon
// still gets a chance.
constexpr double kInnerPointOffsets[] = {3, 1.5, 0.75};

Vec2d pointTowards(const Vec2d& origin, double radians, double distance) {
    return origin + Vec2d(std::cos(radians), std::sin(radians)) * distance;
}

Vec2d truncated(const Vec2d& p) {
    return {std::trunc(p.x()), std::trunc(p.y())};
}

// Values within 1e-6 of 0 have no sign here, so a point that close to the line is on neither side.
bool haveOppositeSigns(double a, double b) {
    return dblcmp(a, 0) * dblcmp(b, 0) < 0;
}

}  // namespace

double LineSeg::length() const {
    return DistanceofTwoPts(start, end);
}

double LineSeg::radianX() const {
    return calcRadianX(start, end);
}

double pt_distance_to_line(const Vec2d& p, const Vec2d& a, const Vec2d& b, Vec2d& foot) {
    const double segmentLength = DistanceofTwoPts(a, b);
    // Without this branch the direction below would be divided by a length near 0.
    if (is_zero(segmentLength)) {
        const double distance = DistanceofTwoPts(p, a);
        foot = a;
        return is_zero(distance) ? 0 : distance;
    }

    const Vec2d direction = (b - a) / segmentLength;
    const double along = dot(p - a, direction);
    Vec2d nearest = a;
    // On a segment 10 long, an `along` of 0.0005 gives `a`, 4 gives the point 4 units along, and
    // 9.9995 gives `b`.
    if (gt_zero(along)) nearest = lt_zero(along - segmentLength) ? a + direction * along : b;
    // Measured before `foot` is written, so the result holds even if `foot` and `p` are one
    // variable.
    const double distance = DistanceofTwoPts(p, nearest);
    foot = nearest;
    return distance;
}

double DistanceofTwoPts(const Vec2d& a, const Vec2d& b) {
    return (a - b).length();
}

bool is_zero(double x) {
    return std::abs(x) < kLengthTolerance;
}

bool gt_zero(double x) {
    return x > kLengthTolerance;
}

bool lt_zero(double x) {
    return x < -kLengthTolerance;
}

int dblcmp(double a, double b) {
    if (std::abs(a - b) <= kCompareTolerance) return 0;
    return a > b ? 1 : -1;
}

double length(const Vec2d& v) {
    return v.length();
}

double dot(const Vec2d& a, const Vec2d& b) {
    return a * b;
}

double cross(const Vec2d& a, const Vec2d& b) {
    return cross2Pt(a, b);
}

double cross(const Vec2d& origin, const Vec2d& a, const Vec2d& b) {
    return cross3Pt(origin, a, b);
}

bool is_same_pt(const Vec2d& a, const Vec2d& b) {
    return std::abs(a.x() - b.x()) <= kLengthTolerance && std::abs(a.y() - b.y()) <= kLengthTolerance;
}

double calcRadianX(const Vec2d& a, const Vec2d& b) {
    return std::atan2(b.y() - a.y(), b.x() - a.x());
}

double calcTurnRadian(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    // The raw difference can exceed half a turn: from heading 3/4 pi to -3/4 pi it is -1.5 pi,
    // which wraps to a left turn of pi / 2.
    return wrapRadians(calcRadianX(b, c) - calcRadianX(a, b));
}

LineSide calcPtSide(const Vec2d& p, const Vec2d& a, const Vec2d& b) {
    // `p` comes before `b`, so the sign is the reverse of `cross(a, b, p)`: for a (0, 0), b (1, 0)
    // and p (0, -1) it is 1, to the right.
    const double side = cross(a, p, b);
    if (side > kEpsilon) return kRightOfLine;
    return side < -kEpsilon ? kLeftOfLine : kOnLine;
}

LineSide calPtSide(const Vec2d& p, const LineSeg& segment) {
    return calcPtSide(p, segment.start, segment.end);
}

bool isInLineSeg(const Vec2d& p, const Vec2d& a, const Vec2d& b) {
    const double detour = DistanceofTwoPts(p, a) + DistanceofTwoPts(p, b) - DistanceofTwoPts(a, b);
    return calcPtSide(p, a, b) == kOnLine && std::abs(detour) < kEpsilon;
}

bool quickReject(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    return isRectCross(a1, a2, b1, b2);
}

bool isIntersect(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2) {
    return isLineSegmentCross(a1, a2, b1, b2);
}

SegmentContact calCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2, Vec2d& out) {
    const double sideB1 = cross(a1, a2, b1);
    const double sideB2 = cross(a1, a2, b2);
    const double sideA1 = cross(b1, b2, a1);
    const double sideA2 = cross(b1, b2, a2);
    if (haveOppositeSigns(sideB1, sideB2) && haveOppositeSigns(sideA1, sideA2)) {
        // Weights the ends of b by their distances from the line of a. For a (0, 0)-(4, 0), b1 (1,
        // -1) and b2 (3, 1) the sides are -4 and 4, which gives (16, 0) / 8 = (2, 0). Opposite
        // signs keep the divisor away from 0.
        out = (b1 * sideB2 - b2 * sideB1) / (sideB2 - sideB1);
        return kProperCrossing;
    }

    const std::pair<Vec2d, double> ends[] = {{b1, sideB1}, {b2, sideB2}, {a1, sideA1}, {a2, sideA2}};
    for (const auto& [end, side] : ends) {
        if (std::abs(side) <= kEpsilon) {
            out = end;
            return kEndOnLine;
        }
    }
    return kNoContact;
}

bool calCrossLineSeg2(const LineSeg& s, const LineSeg& t, Vec2d& out) {
    // `isIntersect` has to come first, since `calCross` also accepts an end that lies on the
    // other's line beyond the segment.
    return isIntersect(s.start, s.end, t.start, t.end) && calCross(s.start, s.end, t.start, t.end, out) != kNoContact;
}

bool calCrossLineSegPolygon(const LineSeg& segment, const std::vector<Vec2d>& polygon, std::vector<Vec2d>& points) {
    const size_t countBefore = points.size();
    // For an empty polygon `previous` wraps to a huge index, but the loop body never runs.
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        Vec2d crossing;
        if (calCrossLineSeg2(segment, {polygon[previous], polygon[i]}, crossing)) points.push_back(crossing);
    }
    return points.size() > countBefore;
}

bool calCrossLineSegCircle(const LineSeg& segment, const std::vector<Vec2d>& contour, std::vector<LineSeg>& outside,
                           std::vector<LineSeg>& inside) {
    std::vector<Vec2d> crossings;
    if (!calCrossLineSegPolygon(segment, contour, crossings)) return false;
    // This copies the segment, so its ends stay valid while the lists grow, even if it is an
    // element of one of them.
    const auto [start, end] = segment;
    if (isInPolygon(start, contour) || isInPolygon(end, contour)) return false;

    const Vec2d& first = crossings.front();
    const Vec2d& last = crossings.back();
    // Crossings come in edge order, not in order along the segment. From (0, 0) to (10, 0) with
    // crossings at x 7 and then 3, the outer pieces are 0 to 3 and 10 to 7, and the inner one runs
    // from 7 to 3.
    const bool entersAtFirst = DistanceofTwoPts(start, first) < DistanceofTwoPts(start, last);
    outside.emplace_back(start, entersAtFirst ? first : last);
    outside.emplace_back(end, entersAtFirst ? last : first);
    inside.emplace_back(first, last);
    return true;
}

bool isInPolygon(const Vec2d& p, const std::vector<Vec2d>& polygon) {
    bool inside = false;
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vec2d from = truncated(polygon[previous]);
        const Vec2d to = truncated(polygon[i]);
        if (p == from || p == to) return true;
        // Skips edges with both ends on the same side of the height of `p`, level ones included,
        // so the division below never meets a zero height.
        if ((to.y() < p.y()) == (from.y() < p.y())) continue;

        // Cut to an integer like the vertices: at height 5 the edge (0, 0)-(3, 10) crosses at 1.5,
        // taken as 1. `p` itself is not truncated.
        const double crossingX = std::trunc(to.x() + (p.y() - to.y()) * (from.x() - to.x()) / (from.y() - to.y()));
        if (crossingX == p.x()) return true;
        if (crossingX > p.x()) inside = !inside;
    }
    return inside;
}

Vec2d getPolygonInnerPt(const std::vector<Vec2d>& polygon) {
    if (polygon.empty()) return {};
    if (polygon.size() < 3) return polygon[0];

    const Vec2d middle = (polygon[0] + polygon[1]) * 0.5;
    // The right of the first edge is tried before the left. For (0, 0)-(10, 0) the first candidate
    // is (5, -3), so a counter-clockwise ring usually gets its point in the second round.
    const double rightwards = calcRadianX(polygon[0], polygon[1]) - kPi / 2;
    for (const double direction : {rightwards, rightwards + kPi}) {
        for (const double offset : kInnerPointOffsets) {
            const Vec2d candidate = pointTowards(middle, direction, offset);
            if (isInPolygon(candidate, polygon)) return candidate;
        }
    }
    return polygon[1];
}

bool generateCircleContour(Vec2d centre, double radius, std::vector<Vec2d>& out, double step) {
    // A step of 0 or less would never reach the end of the loop below.
    if (radius < kLengthTolerance || step < kLengthTolerance) return false;
    // A step of pi / 2 gives four points. Stopping short of a full turn keeps rounding in the
    // summed angle from adding a near copy of the first point.
    for (double angle = 0; angle < kContourEndRadians; angle += step)
        out.push_back(pointTowards(centre, angle, radius));
    return true;
}
