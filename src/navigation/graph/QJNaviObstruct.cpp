/*
 * Tests points against a polygon, measures it and turns it into a zone. Containment, area and the
 * zone's shape come from `polygon`; a point outside it is replaced by `labelPoint`. The area is
 * kept after the first request, so a later direct change of `polygon` does not show in it.
 */
#include "navigation/graph/QJNaviObstruct.h"

#include <utility>

QJNaviObstruct::QJNaviObstruct(int id, int floorId, int passOfZone, NaviRing outline)
    : polygon(std::move(outline)),
      groupId(floorId),
      zonePass(static_cast<uint8_t>(passOfZone)),
      pointCount(static_cast<unsigned int>(polygon.size())),
      id_(id) {
    for (const Vec2d& point : polygon) box.expandBy(Vec3f(Vec2f(point), 0));
}

QJNaviObstruct& QJNaviObstruct::operator=(const QJNaviObstruct& other) {
    id_ = other.id_;
    labelPoint = other.labelPoint;
    polygon = other.polygon;
    // The kept area belonged to the old outline.
    area_ = kAreaUnknown;
    return *this;
}

int QJNaviObstruct::block(Vec2d& a, Vec2d& b) const {
    const auto pullIn = [this](Vec2d& point) {
        if (contain(point) != kOutsideRing) return false;
        point = labelPoint;
        return true;
    };
    // Both points are tested in any case; if both move, the answer is 1 | 2 = 3.
    const int first = pullIn(a) ? kMovedFirst : 0;
    return first | (pullIn(b) ? kMovedSecond : 0);
}

double QJNaviObstruct::getArea() const {
    if (area_ < 0) area_ = computePolygonArea(polygon);
    return area_;
}

std::unique_ptr<QJNaviZone> obstructToZone(const QJNaviObstruct* obstruct) {
    // Negated as unsigned, because the smallest int has no opposite.
    const int negatedId = static_cast<int>(0U - static_cast<unsigned>(obstruct->getId()));
    auto zone = std::make_unique<QJNaviZone>(obstruct->isExtent ? negatedId : obstruct->getId(), obstruct->groupId,
                                             obstruct->zonePass, obstruct->polygon);
    // Adds to the bits that `zonePass` gave the zone: 1 there and 2 here make 3.
    zone->setPass(static_cast<int>(obstruct->getPass()));
    zone->setLevel(obstruct->getLevel());
    zone->setInId(obstruct->getInID());
    return zone;
}
