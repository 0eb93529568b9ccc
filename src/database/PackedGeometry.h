#pragma once

// The engine's one reader of the geometry of data format 2: x, y values in `pts`, ring ends in `idxs`. Positions in
// `pts` count values, not points. Nothing here reads outside the array or hands out a point that is not finite.

#include <optional>
#include <vector>

#include "database/MapFormat.h"
#include "database/Messages.h"

namespace google::protobuf {
template <class Element>
class RepeatedField;
}

using PackedValues = google::protobuf::RepeatedField<double>;

/// The first point; none when there are fewer than two values or it is not finite.
[[nodiscard]] std::optional<Vec2d> packedFirstPoint(const PackedValues& pts);

/// The points from position `start` up to `end`. Empty unless both are even, 0 <= start < end <= pts.size(), and
/// all the points are finite.
[[nodiscard]] MapPoints packedPoints(const PackedValues& pts, int start, int end);

/// Where the second and later parts (`IndexInfo` entries) of an item begin. Stored maps do not settle it, and drawing
/// and route planning have always differed.
enum class PartStart { kAfterPreviousPart, kAtZero };

/// The rings of an area item, part by part and closed as stored. Every ring has a point; a part without ring ends
/// has no ring. Empty when the item has no part, or when `packedPoints` refuses any of its rings. With `kAtZero`,
/// the parts end early once they hold the item's points many times over.
[[nodiscard]] std::vector<MapRings> packedParts(const protobuf::FloorGeo_GeneralGeoInfo& item, PartStart partStart);
