/*
 * Smooths polylines by splines or by rounding their corners, and computes the heading at each
 * vertex. The cubic splines share `sampleCubicSpline`, which takes the blending function as a
 * parameter; corner rounding goes through `roundCorners`, which also records where each output
 * point came from; vertex headings go through `fillHeadings`. The smoothers build their result in
 * a local line before they assign `out`, which is why `out` may be the input.
 */
#include "foundation/geometry/Curves.h"

#include <numeric>

#include "foundation/geometry/Simplify.h"

namespace {

// Half the customary Catmull-Rom factor of 0.5, so the curve stays closer to the straight
// segments.
constexpr float kTangentScale = 0.25f;
// Below one half, so that the arcs at both ends of a short segment cannot meet.
constexpr double kShortSegmentShare = 0.45;
constexpr float kPiF = static_cast<float>(kPi);
constexpr float kFullTurnDegrees = 360;

/// The line with one more control point at each end: its mirror image, or the loop's continuation.
std::vector<Vec3f> withOuterControlPoints(const std::vector<Vec3f>& points) {
    // Needs at least two points, which `sampleCubicSpline` checks first.
    const Vec3f& second = points[1];
    const Vec3f& lastButOne = points[points.size() - 2];
    const bool closed = points.front() == points.back();

    // Mirroring makes an open B-spline start on the first point: with p0 = 2 p1 - p2, its value
    // (p0 + 4 p1 + p2) / 6 is p1. In a loop the first and last points coincide, so the neighbour
    // beyond the end is the one after the first.
    std::vector<Vec3f> controls{closed ? lastButOne : points.front() * 2 - second};
    controls.insert(controls.end(), points.begin(), points.end());
    controls.push_back(closed ? second : points.back() * 2 - lastButOne);
    return controls;
}

template <class Segment>
std::vector<Vec3f> sampleCubicSpline(const std::vector<Vec3f>& points, unsigned int count, Segment pointAt) {
    if (points.size() < 2) return {};
    const std::vector<Vec3f> controls = withOuterControlPoints(points);
    std::vector<Vec3f> curve;
    curve.reserve((points.size() - 1) * count);
    for (size_t i = 0; i + 3 < controls.size(); ++i) {
        for (unsigned int j = 0; j < count; ++j) {
            // `t` stays below 1, because the next segment yields the joint at its own t = 0. Three
            // points with a count of 4 give 8 samples, at 0, 0.25, 0.5 and 0.75 of each segment.
            const float t = static_cast<float>(j) / static_cast<float>(count);
            curve.push_back(pointAt(controls[i], controls[i + 1], controls[i + 2], controls[i + 3], t));
        }
    }
    return curve;
}

/// From the corner to where its arc meets the segment that leads to `neighbour`.
template <class Point, class Real>
Point arcOffset(const Point& corner, const Point& neighbour, Real radius) {
    const Point segment = neighbour - corner;
    const auto length = static_cast<Real>(segment.length());
    // A segment of length 10 with radius 4 gives an offset of 4; with radius 6 it counts as short
    // and gives 4.5, which leaves 1 between the arcs at its ends.
    return unitVector(segment) * (length < 2 * radius ? static_cast<Real>(kShortSegmentShare) * length : radius);
}

template <class Point>
struct RoundedLine {
    std::vector<Point> points;
    std::vector<int> sources;  ///< For each point, the input point that it came from.

    void add(const Point& point, size_t source) {
        points.push_back(point);
        sources.push_back(static_cast<int>(source));
    }
};

/// Rounds the inner ones of `vertices`, which index `points`. Lengths and the parameter have the precision of `Real`.
template <class Point, class Real>
RoundedLine<Point> roundCorners(const std::vector<Point>& points, const std::vector<size_t>& vertices,
                                unsigned int count, Real radius) {
    RoundedLine<Point> line;
    if (points.empty()) return line;

    line.add(points.front(), 0);
    // The first and last vertices serve as neighbours, not as corners; the end points come
    // straight from `points`. Writing `i + 1` on the left keeps an empty list from wrapping
    // around.
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        const Point& corner = points[vertices[i]];
        // Neighbours are taken from `vertices`, so a point that was passed over does not bend the
        // arc.
        const Point start = corner + arcOffset(corner, points[vertices[i - 1]], radius);
        const Point end = corner + arcOffset(corner, points[vertices[i + 1]], radius);
        for (unsigned int j = 0; j < count; ++j) {
            // In the points' own precision, or the weights would not add up to 1 and far points would stray.
            const typename Point::value_type t = static_cast<Real>(j) * (1 / static_cast<Real>(count));
            // A quadratic Bezier curve with the corner as its middle control point. The last
            // sample falls short of `end`: for a count of 4 it is at t = 0.75, with weights
            // 0.0625, 0.375 and 0.5625.
            line.add(start * ((1 - t) * (1 - t)) + corner * (2 * t * (1 - t)) + end * (t * t), vertices[i]);
        }
    }
    if (points.size() > 1) line.add(points.back(), points.size() - 1);
    return line;
}

std::vector<size_t> allIndices(size_t count) {
    std::vector<size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

template <class Point, class Real>
std::vector<Point> roundAllCorners(const std::vector<Point>& points, unsigned int count, Real radius) {
    // `roundCorners` would give a single point once; here it becomes a line with two ends.
    if (points.size() == 1) return {points.front(), points.front()};
    return roundCorners(points, allIndices(points.size()), count, radius).points;
}

// Replaces `out` but appends to `indices`, so a caller that reuses `indices` keeps the earlier
// entries in front.
void deliver(RoundedLine<Vec2d> line, std::vector<Vec2d>& out, std::vector<int>& indices) {
    out = std::move(line.points);
    indices.insert(indices.end(), line.sources.begin(), line.sources.end());
}

template <class Point>
typename Point::value_type headingFromY(const Point& direction) {
    using Real = typename Point::value_type;
    constexpr auto kHalfTurn = static_cast<Real>(kPi);
    const Real angle = clampedAcos(static_cast<float>(direction.y()));
    // The arc cosine gives 0 to 180 degrees on either side of +y, and x tells the sides apart:
    // (-1, 0) gives 90, (1, 0) gives 360 - 90 = 270.
    return (direction.x() > 0 ? 2 * kHalfTurn - angle : angle) * 180 / kHalfTurn;
}

float headingFromX(const Vec3f& direction) {
    // Counter-clockwise from +x over the full turn; the lower half is measured from -x and moved
    // on by half a turn. For (0, -1) this is 270 degrees, and 180 once the quarter turn to +y is
    // taken off.
    const float fromX = direction.y() >= 0 ? clampedAcos(direction.x()) : clampedAcos(-direction.x()) + kPiF;
    float fromY = fromX - kPiF / 2;
    if (fromY < 0) fromY += 2 * kPiF;
    // A tiny negative angle plus a full turn can round to 360, which the remainder folds back to
    // 0.
    return std::fmod(fromY * 180 / kPiF, kFullTurnDegrees);
}

template <class Point, class Real, class Heading>
void fillHeadings(const std::vector<Point>& points, std::vector<Real>& headings, Heading headingOf) {
    headings.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // For three points the pairs are 0-1, 1-2 and 1-2 again, so the last vertex repeats the
        // arriving segment. A single point is paired with itself, which gives a zero difference.
        const size_t to = std::min(i + 1, points.size() - 1);
        const size_t from = to > 0 ? to - 1 : 0;
        headings[i] = headingOf(unitVector(points[to] - points[from]));
    }
}

}  // namespace

Vec3f catmullRom(const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, const Vec3f& p3, float t) {
    const Vec3f m1 = (p2 - p0) * kTangentScale;
    const Vec3f m2 = (p3 - p1) * kTangentScale;
    const Vec3f chord = p2 - p1;
    // The Hermite form sorted by powers of t. At t = 0 it is p1; at t = 1 the tangents cancel and
    // p1 + chord = p2 remains, so segments join at the points.
    return p1 + m1 * t + (chord * 3 - m1 * 2 - m2) * (t * t) + (m1 + m2 - chord * 2) * (t * t * t);
}

Vec3f bspline(const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, const Vec3f& p3, float t) {
    // At t = 0 the curve passes near p1 rather than through it: coordinates 0, 6, 0 give 24 / 6 =
    // 4.
    const Vec3f constant = p0 + p1 * 4 + p2;
    const Vec3f linear = (p2 - p0) * 3;
    const Vec3f quadratic = (p0 - p1 * 2 + p2) * 3;
    const Vec3f cubic = p3 - p2 * 3 + p1 * 3 - p0;
    return (constant + linear * t + quadratic * (t * t) + cubic * (t * t * t)) / 6;
}

bool calcCatmullRomSpline(const std::vector<Vec3f>& points, unsigned int count, std::vector<Vec3f>& out) {
    out = sampleCubicSpline(points, count, catmullRom);
    return true;
}

bool calcBSpline(const std::vector<Vec3f>& points, unsigned int count, std::vector<Vec3f>& out) {
    out = sampleCubicSpline(points, count, bspline);
    return true;
}

bool calcCatmullRomBSplineMixSpline(const std::vector<Vec3f>& points, float bsplineWeight, float catmullRomWeight,
                                    unsigned int count, std::vector<Vec3f>& out) {
    out = sampleCubicSpline(points, count, [&](const auto&... arguments) {
        // Weights that do not add up to 1 also scale the curve about the origin: a total of 0.5
        // halves every coordinate of the weighted average.
        return bspline(arguments...) * bsplineWeight + catmullRom(arguments...) * catmullRomWeight;
    });
    return true;
}

bool calBSpineTwice(const std::vector<Vec3f>& points, int count, std::vector<Vec3f>& out) {
    if (points.size() < 3) return false;
    // The pieces run from the midpoint of one segment to that of the next, so the end points have
    // to be added separately. A count of 0 or less leaves just those two.
    std::vector<Vec3f> curve{points.front()};
    for (size_t i = 0; i + 2 < points.size(); ++i) {
        for (int j = 0; j < count; ++j) {
            const float t = static_cast<float>(j) * (1 / static_cast<float>(count));
            curve.push_back(points[i] * ((t - 1) * (t - 1) / 2) + points[i + 1] * ((-2 * t * t + 2 * t + 1) / 2) +
                            points[i + 2] * (t * t / 2));
        }
    }
    curve.push_back(points.back());
    out = std::move(curve);
    return true;
}

bool calcBezier(const std::vector<Vec3f>& points, unsigned int count, float radius, std::vector<Vec3f>& out) {
    out = roundAllCorners(points, count, radius);
    return true;
}

bool calcBezier(const std::vector<Vec3d>& points, unsigned int count, double radius, std::vector<Vec3d>& out) {
    out = roundAllCorners(points, count, radius);
    return true;
}

bool calcBezier_s(const std::vector<Vec2d>& points, unsigned int count, float radius, std::vector<Vec2d>& out,
                  std::vector<int>& indices) {
    deliver(roundCorners(points, allIndices(points.size()), count, static_cast<double>(radius)), out, indices);
    return true;
}

bool calcSimplifyBezier(const std::vector<Vec2d>& points, unsigned int count, float radius, std::vector<Vec2d>& out,
                        std::vector<int>& indices) {
    std::vector<char> dropped;
    simplifyCoordsMarks(points, dropped);
    std::vector<size_t> vertices;
    // Indices keep referring to the full input. If points 1 and 3 of five are dropped, the
    // vertices are 0, 2 and 4, and point 2 is rounded towards 0 and 4.
    for (size_t i = 0; i < points.size(); ++i) {
        if (!dropped[i]) vertices.push_back(i);
    }
    // The float radius makes `Real` float here, whereas `calcBezier_s` widens it to double, so the
    // two can differ slightly on the same input.
    deliver(roundCorners(points, vertices, count, radius), out, indices);
    return true;
}

bool calcVerticesAngles(const std::vector<Vec3f>& points, std::vector<float>& headings) {
    fillHeadings(points, headings, headingFromY<Vec3f>);
    return true;
}

bool calcVerticesAngles(const std::vector<Vec3d>& points, std::vector<double>& headings) {
    fillHeadings(points, headings, headingFromY<Vec3d>);
    return true;
}

bool calcVerticesAnglesWith2PI(const std::vector<Vec3f>& points, std::vector<float>& headings) {
    fillHeadings(points, headings, headingFromX);
    return true;
}

float getPosAngle(const Vec3f& v) {
    // Clearing z before normalising matters, because the arc cosine needs x and y to form a unit
    // vector by themselves.
    return headingFromX(unitVector(Vec3f(v.x(), v.y(), 0)));
}
