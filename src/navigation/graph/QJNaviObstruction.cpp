/*
 * Answers whether a blocking polygon equals another, holds a point or is crossed by a segment. The
 * point count and rectangle from `_init` bound the loops and give a cheap first test, so `_init`
 * must run again after a change of `polygon`.
 */
#include "navigation/graph/QJNaviObstruction.h"

#include <algorithm>
#include <utility>

QJNaviObstruction::QJNaviObstruction(int floorId, NaviRing outline) : groupId(floorId), polygon(std::move(outline)) {
    _init();
}

void QJNaviObstruction::_init() {
    pointCount = static_cast<unsigned int>(polygon.size());
    if (polygon.empty()) return;
    // A square stored as five points counts 4; a single point equals itself and counts 0.
    if (polygon.front() == polygon.back()) --pointCount;

    BoundingBox box;
    for (unsigned int i = 0; i < pointCount; ++i) box.expandBy(Vec3f(Vec2f(polygon[i]), 0));
    rectMin.set(box.xMin(), box.yMin());
    rectMax.set(box.xMax(), box.yMax());
}

bool QJNaviObstruction::equal(const QJNaviObstruction& other) const {
    // The size check keeps `std::equal` from reading past the end of the other outline.
    return groupId == other.groupId && pointCount <= other.polygon.size() &&
           std::equal(polygon.begin(), polygon.begin() + pointCount, other.polygon.begin());
}

bool QJNaviObstruction::isCrossRect(const Vec2d& a, const Vec2d& b) const {
    return isRectCross(a, b, rectMin, rectMax);
}

bool QJNaviObstruction::isContainPoint(const Vec2d& point) const {
    return inRect(rectMin, rectMax, point) && ptInPolygon2d(polygon, point, pointCount) != kOutsideRing;
}

bool QJNaviObstruction::calcSegmentCross(const Vec2d& a, const Vec2d& b, std::vector<Vec2d>& crossings) const {
    crossings.clear();
    if (!isCrossRect(a, b)) return false;

    for (unsigned int i = 0; i < pointCount; ++i) {
        Vec2d crossing;
        // The modulo pairs the last point with the first, which closes the outline.
        if (calcCrossPoint(a, b, polygon[i], polygon[(i + 1) % pointCount], crossing)) crossings.push_back(crossing);
    }

    // Crossings lie on one line, so one axis orders them; a vertical segment needs y. The sort is
    // descending: going from x = 0 to 10 with crossings at 2 and 7, it yields 7, 2, and the
    // reversal makes that 2, 7.
    const bool vertical = a.x() == b.x();
    std::stable_sort(crossings.begin(), crossings.end(), vertical ? ComparePointY : ComparePointX);
    if (vertical ? a.y() < b.y() : a.x() < b.x()) std::reverse(crossings.begin(), crossings.end());
    return !crossings.empty();
}

bool ComparePointX(const Vec2d& a, const Vec2d& b) {
    return a.x() > b.x();
}

bool ComparePointY(const Vec2d& a, const Vec2d& b) {
    return a.y() > b.y();
}
