/*
 * Builds planes and tells on which side of them points and boxes lie, by the sign of a distance.
 */
#include "view/culling/Plane3D.h"

#include <cmath>
#include <cstdio>

namespace Quojin {
namespace {

constexpr float kTolerance = 1e-6f;

}  // namespace

Plane3D::Plane3D(const Vec3f& p1, const Vec3f& p2, const Vec3f& p3)
    : normal(unitVector((p2 - p1) ^ (p3 - p1))), d(normal * p1) {}

bool Plane3D::operator==(const Plane3D& other) const {
    return normal == other.normal && std::abs(d - other.d) <= kTolerance;
}

Plane3D::Side Plane3D::pointClassify(const Vec3f& point) const {
    const float distance = getDistance(point);
    if (distance > kTolerance) return kFront;
    return distance < -kTolerance ? kBack : kOnPlane;
}

bool Plane3D::isBack(const Vec3f& min, const Vec3f& max) const {
    Vec3f foremost;
    // Picks the corner farthest along the normal, so for the normal (1, -1, 0) the greatest x and
    // least y. If even that corner is behind, the whole box is.
    for (int axis = 0; axis < Vec3f::num_components; ++axis) foremost[axis] = normal[axis] >= 0 ? max[axis] : min[axis];
    return getDistance(foremost) < 0;
}

void Plane3D::printInfo() const {
    std::printf("%lf %lf %lf | %lf \n", normal.x(), normal.y(), normal.z(), d);
}

}  // namespace Quojin
