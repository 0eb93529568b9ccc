// Conversions between screen points, device coordinates, the view plane and model coordinates.

#include <cmath>

#include "view/QJView.h"

namespace {

template <class Point>
void deviceToScreen(Point& point, const QJViewport& viewport) {
    // Without a viewport the half size is zero, and each finite point lands on (0, 0).
    const Vec2f halfSize = viewport.isSet() ? Vec2f(viewport.width, viewport.height) / 2 : Vec2f();
    point.x() = (point.x() + 1) * halfSize.x();
    // Device y points up and screen y down. In a 400 x 800 viewport, (0.5, 0.5) becomes (300,
    // 200).
    point.y() = (1 - point.y()) * halfSize.y();
}

}  // namespace

void QJView::converPointCoordToGLCoord(Vec2f& point) const {
    converPointCoordToGLCoordRatio(point);
    // y now runs to the height-to-width ratio instead of 1, so that a unit is equally long on both
    // axes.
    point.y() *= viewport_.heightPerWidth();
}

void QJView::converPointCoordToGLCoordRatio(Vec2f& point) const {
    point =
        viewport_.isSet() ? Vec2f(2 * point.x() / viewport_.width - 1, 1 - 2 * point.y() / viewport_.height) : Vec2f();
}

void QJView::convertGLCoordToPointCoord(Vec3f& point) const {
    deviceToScreen(point, viewport_);
}

void QJView::convertGLCoordToPointCoord(Vec3d& point) const {
    deviceToScreen(point, viewport_);
}

void QJView::convertGLCoordToModelCoord(Vec3f& point) const {
    point = Vec3d(point) * Matrixd::inverse(Matrixd(matrices_.scene));
}

void QJView::convertModelCoordToPointCoord(Vec3f& point, bool) const {
    point = point * matrices_.scene;
    convertGLCoordToPointCoord(point);
}

void QJView::convertGLToPointLength(float& length) const {
    length = viewport_.isSet() ? length * viewport_.width / 2 : 0;
}

void QJView::convertPointToGLSize(Vec2f& size) const {
    size = viewport_.isSet() ? size * 2 / viewport_.width : Vec2f();
}

void QJView::convertPointToModelSize(Vec2f& size) const {
    convertPointToGLSize(size);
    // Uses the fit scale, not the current one, so the result stays the same while the view zooms.
    size /= static_cast<float>(zoom_.fitScale);
}

void QJView::convertPixelToModelSize(Vec2f& size) const {
    convertPointToModelSize(size);
    // With a ratio of 2, 200 pixels count as 100 points.
    size /= pointsPerPixel_;
}

void QJView::setScalePointPixel(float ratio) {
    // The ratio serves as a divisor, so zero must stay out.
    if (std::isfinite(ratio) && ratio > 0) pointsPerPixel_ = ratio;
}
