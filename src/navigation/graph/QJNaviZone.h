#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "navigation/graph/NaviGeometry.h"
#include "navigation/graph/NaviTypes.h"

class QJNaviNode;

inline constexpr int kNaviPassMask = 0x03;
inline constexpr int kNaviLevelMask = 0x1F;

/// A part of a floor whose roads the planner cuts out into a graph of their own.
class QJNaviZone {
public:
    /// The zone id of all that lies in no zone.
    static constexpr int kRestOfFloor = -1;
    /// The zone id of an end of the query while there is no query.
    static constexpr int kNoZone = INT32_MIN;

    /// Keeps the low byte of `pass`.
    QJNaviZone(int id, int floorId, int pass, NaviRing outline);

    [[nodiscard]] int getId() const { return id_; }
    void setId(int id) { id_ = id; }

    [[nodiscard]] QJNaviPass getPass() const { return static_cast<QJNaviPass>(pass_ & kNaviPassMask); }
    /// Adds bits, and clears none.
    void setPass(int pass) { pass_ = static_cast<uint8_t>(pass_ | pass); }

    [[nodiscard]] int getLevel() const { return level_ & kNaviLevelMask; }
    void setLevel(int level) { level_ = level; }

    [[nodiscard]] int getInId() const { return inId_; }
    void setInId(int inId) { inId_ = inId; }

    /// Recomputes `box`, `rectMin` and `rectMax` from the outline.
    void refreshBB();

    /// Whether the outline holds the point inside or on its border.
    [[nodiscard]] bool holds(const Vec2d& point) const;
    /// Like `ptInPolygon2d`, but all that is outside `box` is outside, however near the border.
    [[nodiscard]] RingLocation locate(const Vec2d& point) const;

    int groupId;
    NaviRing polygon;
    /// The size of the outline at construction.
    unsigned int pointCount;
    /// The doors that slicing made on the border. They belong to the zone's graph.
    std::vector<QJNaviNode*> doorNodes;
    BoundingBoxImpl<Vec3d> box;
    Vec2d rectMin;
    Vec2d rectMax;

private:
    void fitBoxToOutline();

    int id_;
    uint8_t pass_;
    int level_ = -1;
    int inId_ = 0;
};

using NaviZones = std::vector<std::unique_ptr<QJNaviZone>>;

/// Keeps the first zone of each id, and none with the id `kRestOfFloor` or `kNoZone`.
void dropZonesWithTakenIds(NaviZones& zones);
