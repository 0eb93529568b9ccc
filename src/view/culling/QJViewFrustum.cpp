// The view's frustum, against which its culler tests the nodes.

#include <algorithm>
#include <utility>

#include "view/QJView.h"

namespace {

Vec4f columnOf(const Matrixf& matrix, int column) {
    return {matrix(0, column), matrix(1, column), matrix(2, column), matrix(3, column)};
}

/// Not normalised: only the sign of a distance is ever asked for.
Quojin::Plane3D planeOf(const Vec4f& coefficients) {
    return {Vec3f(coefficients.x(), coefficients.y(), coefficients.z()), -coefficients.w()};
}

}  // namespace

void QJView::enbaledFrustumCull(bool enabled) {
    cullingEnabled_ = enabled;
    // The camera may have moved while culling was off.
    if (enabled && frustum_) buildFrustum1();
}

void QJView::setViewFrumCuller(std::unique_ptr<QJViewFrustumCuller> culler) {
    culler_ = culler ? std::move(culler) : std::make_unique<QJDefaultViewFrustumCuller>();
}

void QJView::buildFrustum1() {
    const Vec4f x = columnOf(matrices_.scene, 0);
    const Vec4f y = columnOf(matrices_.scene, 1);
    const Vec4f z = columnOf(matrices_.scene, 2);
    const Vec4f w = columnOf(matrices_.scene, 3);
    frustum_ = {planeOf(w + x), planeOf(w - x), planeOf(w + y), planeOf(w - y), planeOf(w + z), planeOf(w - z)};
}

bool QJView::isInFrustum(const Vec3f& min, const Vec3f& max) const {
    return !frustum_ || std::none_of(frustum_->begin(), frustum_->end(),
                                     [&](const Quojin::Plane3D& plane) { return plane.isBack(min, max); });
}
