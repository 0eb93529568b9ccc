#pragma once

#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/Math.h"

namespace geos::geom {
class Geometry;
}

namespace osg {
inline void PrintTo(const Vec2d& v, std::ostream* out) {
    *out << "(" << v.x() << ", " << v.y() << ")";
}
inline void PrintTo(const Vec3d& v, std::ostream* out) {
    *out << "(" << v.x() << ", " << v.y() << ", " << v.z() << ")";
}
inline void PrintTo(const Vec3f& v, std::ostream* out) {
    PrintTo(Vec3d(v), out);
}
}  // namespace osg

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

MATCHER_P(IsAt, point, "is at " + testing::PrintToString(point)) {
    return (arg - point).length() < 1e-4;
}

/// For `Pointwise`.
MATCHER(SamePlace, "") {
    return (std::get<0>(arg) - std::get<1>(arg)).length() < 1e-4;
}

/// An outline, followed by its holes.
using Rings = std::vector<std::vector<Vec3f>>;

/// Random shapes, the same in every run.
class Samples {
public:
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    Vec2d point(double reach) { return {real(-reach, reach), real(-reach, reach)}; }

    /// A jagged counter-clockwise ring, its corners between half of `radius` and all of it from the centre.
    std::vector<Vec2d> star(const Vec2d& centre, double radius, int corners);
    /// A counter-clockwise outline of at least 12 corners, with up to 9 holes in either winding.
    Rings polygon(int corners, int holeCount);
    /// Rings that cross, touch and repeat themselves and each other, on a grid of this size.
    Rings junk(int maxCorners, int gridSize);

private:
    std::mt19937 engine_{1};
};

/// GEOS's reading of "<type> (<points>)", or with `closed` of "<type> ((<points>, <first point>))".
std::unique_ptr<geos::geom::Geometry> geosShape(const char* type, const std::vector<Vec2d>& points,
                                                bool closed = false);

/// The outline's area less the holes', by GEOS.
double areaOf(const Rings& rings);

/// Positive for counter-clockwise triangles. Throws on an index out of range.
std::vector<double> triangleAreas(const Rings& rings, const std::vector<unsigned short>& indices);
