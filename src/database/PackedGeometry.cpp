/*
 * Turns flat arrays of x, y values into points, rings and parts. packedParts walks the ring ends
 * and passes each range to packedPoints, whose empty result means that the range was refused; one
 * refused ring empties the whole item.
 */
#include "database/PackedGeometry.h"

#include <cstdint>
#include <utility>

#include "QJDataBase/quojin.floor.pb.h"

namespace {

/// Every part that starts at zero repeats the points before it, so a small file could ask for gigabytes.
constexpr uint64_t kMostCopiesOfAnItem = 32;

}  // namespace

std::optional<Vec2d> packedFirstPoint(const PackedValues& pts) {
    if (pts.size() < 2) return std::nullopt;
    const Vec2d point(pts[0], pts[1]);
    return isFinite(point) ? std::optional(point) : std::nullopt;
}

MapPoints packedPoints(const PackedValues& pts, int start, int end) {
    // Runs before any value is read. It also refuses ring ends that do not increase; a range from
    // 0 to 8 passes and gives 4 points.
    if (start < 0 || end <= start || end > pts.size() || start % 2 != 0 || end % 2 != 0) return {};

    MapPoints points;
    points.reserve((end - start) / 2);
    for (int position = start; position < end; position += 2) {
        if (!isFinite(points.emplace_back(pts[position], pts[position + 1]))) return {};
    }
    return points;
}

std::vector<MapRings> packedParts(const protobuf::FloorGeo_GeneralGeoInfo& item, PartStart partStart) {
    std::vector<MapRings> parts;
    int start = 0;
    uint64_t valuesRead = 0;
    for (const auto& part : item.idxs()) {
        if (partStart == PartStart::kAtZero) {
            // Adds the position where the previous part ended and starts again at zero. With 10
            // values the limit is 320, so if each part uses all 10, 33 parts are kept and the 34th
            // ends the loop.
            valuesRead += std::exchange(start, 0);
            if (valuesRead > kMostCopiesOfAnItem * item.pts_size()) break;
        }
        MapRings& rings = parts.emplace_back();
        for (const int end : part.idxs()) {
            if (rings.emplace_back(packedPoints(item.pts(), start, end)).empty()) return {};
            start = end;
        }
    }
    return parts;
}
