#pragma once

#include "foundation/Math.h"

namespace Quojin {

/// The plane `normal * p = d`. Its front is the side that the normal points to.
struct Plane3D {
    enum Side : int { kOnPlane = 0, kFront = 1, kBack = 2 };

    Plane3D() = default;
    Plane3D(const Vec3f& planeNormal, float distance) : normal(planeNormal), d(distance) {}
    /// The plane through three points, which run counter-clockwise seen from its front.
    Plane3D(const Vec3f& p1, const Vec3f& p2, const Vec3f& p3);

    /// The normals must match exactly, `d` within a tolerance.
    bool operator==(const Plane3D& other) const;
    bool operator!=(const Plane3D& other) const { return !(*this == other); }

    /// Signed, in multiples of the normal's length.
    [[nodiscard]] float getDistance(const Vec3f& point) const { return normal * point - d; }
    [[nodiscard]] Side pointClassify(const Vec3f& point) const;
    /// Whether the whole box lies behind the plane.
    [[nodiscard]] bool isBack(const Vec3f& min, const Vec3f& max) const;

    /// Writes the four coefficients to standard output.
    void printInfo() const;

    Vec3f normal{0, 1, 0};
    float d = 0;
};

}  // namespace Quojin
