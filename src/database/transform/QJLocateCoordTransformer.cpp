/*
 * Turns a point into its offset from the rectangle's origin and places that offset in the map
 * frame in proportion to the rectangle's size.
 */
#include "database/transform/QJLocateCoordTransformer.h"

#include <utility>

QJLocateCoordTransformer::QJLocateCoordTransformer(std::string name) : name_(std::move(name)) {}

void QJLocateCoordTransformer::setLocateCoordinate(const Vec2d& origin, const Vec2d& size) {
    locateOrigin_ = origin;
    locateSize_ = size;
}

void QJLocateCoordTransformer::setQuojinCoordinate(const Vec2d& p0, const Vec2d& p1, const Vec2d& p2) {
    mapFrame_ = CoordFrame(p0, p1, p2);
}

Vec2d QJLocateCoordTransformer::transform(const Vec2d& point) const {
    // The rectangle's sides run along x and y, so the plain difference needs no projection.
    return mapFrame_.pointInProportion(point - locateOrigin_, locateSize_);
}
