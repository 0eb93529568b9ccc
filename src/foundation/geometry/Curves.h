#pragma once

// Smoothing of polylines, and their headings. `count` is the number of samples for each segment or corner. The
// smoothers replace `out`, which may be the input itself. All return true unless they say otherwise.

#include <vector>

#include "foundation/Math.h"

/// The point at `t` of the Hermite segment from `p1` to `p2`, whose tangents are a quarter of the neighbours' distance.
[[nodiscard]] Vec3f catmullRom(const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, const Vec3f& p3, float t);
/// The point at `t` of a uniform cubic B-spline segment.
[[nodiscard]] Vec3f bspline(const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, const Vec3f& p3, float t);

// The cubic splines stop one sample short of the last point. A line that ends where it starts is smoothed as a loop.

bool calcCatmullRomSpline(const std::vector<Vec3f>& points, unsigned int count, std::vector<Vec3f>& out);
bool calcBSpline(const std::vector<Vec3f>& points, unsigned int count, std::vector<Vec3f>& out);
/// The weighted sum of both splines. The weights are not normalised.
bool calcCatmullRomBSplineMixSpline(const std::vector<Vec3f>& points, float bsplineWeight, float catmullRomWeight,
                                    unsigned int count, std::vector<Vec3f>& out);

/// The quadratic B-spline, between the two end points. False, with `out` untouched, for fewer than three points.
bool calBSpineTwice(const std::vector<Vec3f>& points, int count, std::vector<Vec3f>& out);

// Corner rounding keeps both end points, and replaces each corner by an arc that starts and ends `radius` from it, or
// 0.45 of the way along a segment shorter than twice that.

/// A single point comes out twice.
bool calcBezier(const std::vector<Vec3f>& points, unsigned int count, float radius, std::vector<Vec3f>& out);
bool calcBezier(const std::vector<Vec3d>& points, unsigned int count, double radius, std::vector<Vec3d>& out);
/// Appends to `indices`, for each output point, the input point that it came from. A single point comes out once.
bool calcBezier_s(const std::vector<Vec2d>& points, unsigned int count, float radius, std::vector<Vec2d>& out,
                  std::vector<int>& indices);
/// As `calcBezier_s`, passing over the inner points that `simplifyCoordsMarks` drops.
bool calcSimplifyBezier(const std::vector<Vec2d>& points, unsigned int count, float radius, std::vector<Vec2d>& out,
                        std::vector<int>& indices);

// Headings are degrees counter-clockwise from the +y axis. A vertex has that of the segment leaving it, the last vertex
// that of the segment arriving.

/// A segment of length 0, or a single point, gets 90.
bool calcVerticesAngles(const std::vector<Vec3f>& points, std::vector<float>& headings);
bool calcVerticesAngles(const std::vector<Vec3d>& points, std::vector<double>& headings);
/// A segment of length 0, or a single point, gets 0.
bool calcVerticesAnglesWith2PI(const std::vector<Vec3f>& points, std::vector<float>& headings);
/// The heading of the vector's x and y; 0 if both are 0.
[[nodiscard]] float getPosAngle(const Vec3f& v);
