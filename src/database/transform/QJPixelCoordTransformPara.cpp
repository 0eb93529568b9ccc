/*
 * Converts points in place, either through a pixel frame and a map frame or as an offset from the
 * first map point. init derives the frames and scales from the public point arrays, so it must run
 * again after those change. The offset mode reads mapPoints directly.
 */
#include "database/transform/QJPixelCoordTransformPara.h"

namespace {

/// An axis of length 0 stays the zero vector.
CoordFrame frameOf(const QJPixelCoordTransformPara::Points& points) {
    CoordFrame frame(points[0], points[1], points[2]);
    if (frame.lengths.x() == 0) frame.axis1 = Vec2d();
    if (frame.lengths.y() == 0) frame.axis2 = Vec2d();
    return frame;
}

}  // namespace

void QJPixelCoordTransformPara::init() {
    pixelFrame_ = frameOf(pixelPoints);
    mapFrame_ = frameOf(mapPoints);
    // Map units per pixel along each axis: 200 map units over 100 pixels give 2.
    scales_ = componentDivide(mapFrame_.lengths, pixelFrame_.lengths);
}

bool QJPixelCoordTransformPara::transform(Vec2d& point, QJPixelCoordTransformMode mode) const {
    switch (mode) {
        case QJ_PIXEL_TRANSFORM_NORMAL:
            return transformNormal(point);
        case QJ_PIXEL_TRANSFORM_VIRELLE:
            return transformVirelle(point);
    }
    return false;
}

bool QJPixelCoordTransformPara::transformNormal(Vec2d& point) const {
    point = mapFrame_.pointAt(componentMultiply(pixelFrame_.project(point), scales_));
    // The point has already been overwritten when this returns false.
    return !point.isNaN();
}

bool QJPixelCoordTransformPara::transformVirelle(Vec2d& point) const {
    // With the first map point at (10, 20), the offset (3, 4) gives (13, 16).
    point = mapPoints[0] + Vec2d(point.x(), -point.y());
    return !point.isNaN();
}
