/*
 * Keeps a zone's bounding box in step with its outline, locates points, and thins out zone lists
 * by id. The box is fitted at construction and again by `refreshBB`, which must follow a change of
 * the outline.
 */
#include "navigation/graph/QJNaviZone.h"

#include <set>
#include <utility>

QJNaviZone::QJNaviZone(int id, int floorId, int pass, NaviRing outline)
    : groupId(floorId),
      polygon(std::move(outline)),
      pointCount(static_cast<unsigned int>(polygon.size())),
      id_(id),
      pass_(static_cast<uint8_t>(pass)) {
    fitBoxToOutline();
}

void QJNaviZone::refreshBB() {
    constexpr double kFar = 99999999.9;
    // `expandBy` only grows a box, so this one starts inside out and the first point replaces both
    // corners.
    box.set(kFar, kFar, 0, -kFar, -kFar, 0);
    fitBoxToOutline();
}

bool QJNaviZone::holds(const Vec2d& point) const {
    return ptInPolygon2d(polygon, point, pointCount) != kOutsideRing;
}

RingLocation QJNaviZone::locate(const Vec2d& point) const {
    return box.contains(Vec3d(point, 0)) ? ptInPolygon2d(polygon, point, pointCount) : kOutsideRing;
}

void QJNaviZone::fitBoxToOutline() {
    for (const Vec2d& point : polygon) box.expandBy(Vec3d(point, 0));
    rectMin.set(box.xMin(), box.yMin());
    rectMax.set(box.xMax(), box.yMax());
}

void dropZonesWithTakenIds(NaviZones& zones) {
    // The reserved ids count as taken from the start: ids 5, -1, 5, 7 leave 5, 7.
    std::set<int> takenIds{QJNaviZone::kRestOfFloor, QJNaviZone::kNoZone};
    NaviZones kept;
    for (auto& zone : zones) {
        if (takenIds.insert(zone->getId()).second) kept.push_back(std::move(zone));
    }
    zones = std::move(kept);
}
