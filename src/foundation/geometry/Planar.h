#pragma once

// Geometry in the plane, y pointing up. A ring's closing edge is implied. Where a function takes a `count`, the ring is
// the first `count` points. An angle with a vector of length 0 is NaN.

#include <vector>

#include "foundation/Math.h"

inline constexpr float kFloatTolerance = 1e-6f;
/// Slightly less than the double 1e-6, and not interchangeable with it.
inline constexpr double kWidenedFloatTolerance = kFloatTolerance;

// Tolerance tests

[[nodiscard]] bool isZero(float x);
[[nodiscard]] bool isEqual(float a, float b);
[[nodiscard]] bool isPointXYEqual(const Vec2d& a, const Vec2d& b);

// Vector formulas

[[nodiscard]] double cross2Pt(const Vec2d& a, const Vec2d& b);
/// (a - origin) x (b - origin): positive when `b` lies to the left of the line from `origin` to `a`.
[[nodiscard]] double cross3Pt(const Vec2d& origin, const Vec2d& a, const Vec2d& b);
/// `cross3Pt` with the origin last.
[[nodiscard]] double _mult(const Vec2d& a, const Vec2d& b, const Vec2d& origin);
[[nodiscard]] double dotP(const Vec2d& a, const Vec2d& b);
[[nodiscard]] double lengthSelf(const Vec2d& v);
/// The angle between two vectors, 0 to pi.
[[nodiscard]] double radianX(const Vec2d& a, const Vec2d& b);

// Distances, area and extent

struct PointExtent {
    double minX;
    double maxX;
    double minY;
    double maxY;
    Vec2d topLeft;
    Vec2d bottomRight;
};

[[nodiscard]] double ptToSegDist(const Vec2d& p, const Vec2d& a, const Vec2d& b);
/// The distance to the ring's outline, from inside too; the largest double for an empty ring.
void ptToPolygon2d(const std::vector<Vec2d>& ring, const Vec2d& p, unsigned int count, double& distance);
/// Negative for a clockwise ring.
[[nodiscard]] double computeSignedPolygonArea(const std::vector<Vec2d>& ring);
/// Never negative, whatever the winding.
[[nodiscard]] double computePolygonArea(const std::vector<Vec2d>& ring);
/// No points give an inverted extent.
[[nodiscard]] PointExtent calcBoundingBox(const std::vector<Vec2d>& points);

// Containment

enum RingLocation : int { kOutsideRing = 0, kInsideRing = 1, kOnRing = 2 };

/// Even-odd test on x and y, in single precision. Never gives `kOnRing`.
[[nodiscard]] RingLocation ptInPolygon(const std::vector<Vec3f>& ring, const Vec3f& p, unsigned int count);
/// Even-odd test. Horizontal edges never give `kOnRing`: a bottom edge is outside, a top edge inside.
[[nodiscard]] RingLocation ptInPolygon2d(const std::vector<Vec2d>& ring, const Vec2d& p, unsigned int count);
/// Whether `p` lies in the box with these opposite corners, border included.
[[nodiscard]] bool inRect(const Vec2d& corner1, const Vec2d& corner2, const Vec2d& p);
/// The index of the end point of the polyline's first segment that `p` roughly lies on, or -1.
[[nodiscard]] int calcPtInSegIndex(const std::vector<Vec2d>& line, const Vec2d& p);

// Crossings of the segments a1-a2 and b1-b2

struct SegmentsTopo {
    enum Relation : int { kApart = 0, kCrossing = 1, kOverlapping = 2 };

    Vec2d first;   ///< The crossing point, or the upper end of the overlap (the right end, if it is level).
    Vec2d second;  ///< The other end of the overlap.
    Relation relation = kApart;
};

/// Whether the segments' boxes overlap or touch.
[[nodiscard]] bool isRectCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2);
[[nodiscard]] bool _isRectCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2);
/// Whether the segments cross properly: touching and collinear ones do not.
[[nodiscard]] bool isLineSegmentCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2);
/// Writes `out` only for a proper crossing.
bool calcCrossPoint(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2, Vec2d& out);
/// As `calcCrossPoint`, but false when rounding puts the point outside either segment's box.
bool calcCrossPoint2(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2, Vec2d& out);
/// Meets the endless lines in x and y, leaving z alone; false when they are parallel.
bool calcLineCrossPoint(const Vec3d& a1, const Vec3d& a2, const Vec3d& b1, const Vec3d& b2, Vec3d& out);
/// The crossing of a-b with the first edge, in ring order, that it crosses properly.
bool calcPolygonCrossPoint(const std::vector<Vec2d>& ring, int count, const Vec2d& a, const Vec2d& b, Vec2d& out);
/// Also gives that edge, and sets `outside` to 0 when `a` lies strictly inside the whole of `ring`, else to 1.
bool calcPolygonCrossPoint(const std::vector<Vec2d>& ring, int count, const Vec2d& a, const Vec2d& b, Vec2d& out,
                           Vec2d& edgeStart, Vec2d& edgeEnd, int& outside);
[[nodiscard]] SegmentsTopo calTwoSegmentsTopo(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2);
/// Whether no edges cross or overlap; so a ring wholly inside the other is separate.
[[nodiscard]] bool isTwoPolygonsSeparate(const std::vector<Vec2d>& first, const std::vector<Vec2d>& second);
/// In space: the point of the line a1-a2 that is nearest to the line b1-b2, or `a2` when they are parallel.
void calInstrectPoint(const Vec3f& a1, const Vec3f& a2, const Vec3f& b1, const Vec3f& b2, Vec3f& out);

// Feet and angles

/// Writes the foot of the perpendicular from `p` onto the line a-b, and returns whether it lies on the segment.
bool calc_foot_of_upright(Vec2d p, Vec2d a, Vec2d b, Vec2d& foot);
/// Degrees counter-clockwise from `u` to `v`, in (0, 360]: equal directions give 360.
[[nodiscard]] double calc_rotate_angle(const Vec2d& u, const Vec2d& v);
/// Degrees counter-clockwise from the +x axis, in (0, 360].
[[nodiscard]] double calDirectAngle(const Vec2d& from, const Vec2d& to);
/// The angle at `origin`, 0 to 180. Always true.
bool calIncludedAngle(const Vec2d& origin, const Vec2d& a, const Vec2d& b, double& degrees);
/// The acute angle between the segments, in degrees.
[[nodiscard]] double calc_angle_of_two_segments(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2);
/// Writes the direction of from-to and returns whether it is within 0.1 of `angle`, not looking across +-pi. Radians.
bool isSameDirection(const Vec2d& from, const Vec2d& to, double angle, double& direction);
/// The same direction as an angle in (-pi, pi].
[[nodiscard]] double wrapRadians(double angle);
