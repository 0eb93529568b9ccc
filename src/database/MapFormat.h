#pragma once

#include <algorithm>
#include <vector>

#include "foundation/Math.h"

/// The data version of a database that has not opened a map yet.
inline constexpr int kNoDataVersion = -1;
/// Data format 1: geometry is WKT text (see WktReader.h).
inline constexpr int kWktDataVersion = 1;
/// Data format 2: geometry is an array of coordinates with ring ends (see PackedGeometry.h).
inline constexpr int kPackedDataVersion = 2;

/// The data version that a stored `file_ver` stands for. Values below 1 stay, and name no format.
constexpr int clampDataVersion(int fileVersion) {
    return std::min(fileVersion, kPackedDataVersion);
}

/// What a buffer of a map file carries: the values of its `btype`.
enum MapBufferType : int { kSceneBuffer = 1, kFloorGeoBuffer = 2, kFloorBizBuffer = 3, kFloorNaviBuffer = 4 };

/// Finite points in map coordinates, as stored: a ring still has its closing point.
using MapPoints = std::vector<Vec2d>;

/// The outline of a polygon, then its holes.
using MapRings = std::vector<MapPoints>;

/// Drops the last point of a stored ring, which repeats the first.
[[nodiscard]] inline MapPoints withoutClosingPoint(MapPoints ring) {
    if (!ring.empty()) ring.pop_back();
    return ring;
}
