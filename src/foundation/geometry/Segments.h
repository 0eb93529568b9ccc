#pragma once

// Segments and small polygons in map coordinates, y pointing up. Lengths under 0.001 count as none. Angles are radians.

#include <vector>

#include "foundation/Math.h"

struct LineSeg {
    LineSeg(const Vec2d& from, const Vec2d& to) : start(from), end(to) {}

    [[nodiscard]] double length() const;
    /// The direction, counter-clockwise from the +x axis.
    [[nodiscard]] double radianX() const;

    Vec2d start;
    Vec2d end;
};

// Distances

/// The distance from `p` to the segment's nearest point, `foot`, which snaps to an end within 0.001 of it.
double pt_distance_to_line(const Vec2d& p, const Vec2d& a, const Vec2d& b, Vec2d& foot);
[[nodiscard]] double DistanceofTwoPts(const Vec2d& a, const Vec2d& b);

// Scalar tests

[[nodiscard]] bool is_zero(double x);
[[nodiscard]] bool gt_zero(double x);
[[nodiscard]] bool lt_zero(double x);
/// The sign of a - b; 0 up to 1e-6.
[[nodiscard]] int dblcmp(double a, double b);

// Vectors and angles

enum LineSide : int { kLeftOfLine = -1, kOnLine = 0, kRightOfLine = 1 };

[[nodiscard]] double length(const Vec2d& v);
[[nodiscard]] double dot(const Vec2d& a, const Vec2d& b);
[[nodiscard]] double cross(const Vec2d& a, const Vec2d& b);
[[nodiscard]] double cross(const Vec2d& origin, const Vec2d& a, const Vec2d& b);
[[nodiscard]] bool is_same_pt(const Vec2d& a, const Vec2d& b);
/// The direction from `a` to `b`, counter-clockwise from the +x axis.
[[nodiscard]] double calcRadianX(const Vec2d& a, const Vec2d& b);
/// The turn at `b`, in (-pi, pi]; left is positive.
[[nodiscard]] double calcTurnRadian(const Vec2d& a, const Vec2d& b, const Vec2d& c);
[[nodiscard]] LineSide calcPtSide(const Vec2d& p, const Vec2d& a, const Vec2d& b);
[[nodiscard]] LineSide calPtSide(const Vec2d& p, const LineSeg& segment);

// Segments

enum SegmentContact : int { kNoContact = -1, kEndOnLine = 0, kProperCrossing = 1 };

/// Whether `p` lies on the segment to within the machine epsilon.
[[nodiscard]] bool isInLineSeg(const Vec2d& p, const Vec2d& a, const Vec2d& b);
/// Despite the name, true when the segments' boxes overlap or touch.
[[nodiscard]] bool quickReject(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2);
/// Whether each segment's ends lie strictly on opposite sides of the other's line.
[[nodiscard]] bool isIntersect(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2);
/// Writes the crossing, or the first of b1, b2, a1 and a2 on the other segment's line, even beyond that segment's ends.
SegmentContact calCross(const Vec2d& a1, const Vec2d& a2, const Vec2d& b1, const Vec2d& b2, Vec2d& out);
/// Writes the point where the segments cross properly, if they do.
bool calCrossLineSeg2(const LineSeg& s, const LineSeg& t, Vec2d& out);

// Polygons, their closing edge implied

/// Appends the proper crossings in edge order, the closing edge first, and returns whether there were any.
bool calCrossLineSegPolygon(const LineSeg& segment, const std::vector<Vec2d>& polygon, std::vector<Vec2d>& points);
/// Cuts a segment that passes right through a convex contour. Appends the two outer pieces, each starting at an end of
/// the segment, and the inner one. False when the segment misses the contour or ends in it.
bool calCrossLineSegCircle(const LineSeg& segment, const std::vector<Vec2d>& contour, std::vector<LineSeg>& outside,
                           std::vector<LineSeg>& inside);
/// Even-odd test, border included, against the vertices truncated to integers.
[[nodiscard]] bool isInPolygon(const Vec2d& p, const std::vector<Vec2d>& polygon);
/// A point inside, up to 3 units off the middle of the first edge; a vertex if none is found.
[[nodiscard]] Vec2d getPolygonInnerPt(const std::vector<Vec2d>& polygon);
/// Appends a point every `step`, up to 5 degrees short of a full turn. False for a radius or step under 0.001.
bool generateCircleContour(Vec2d centre, double radius, std::vector<Vec2d>& out, double step);
