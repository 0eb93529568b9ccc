#pragma once

#include <set>

#include "foundation/SpatialGrid.h"
#include "navigation/graph/QJNaviGraph.h"

/// Cuts zones out of a floor's graph, one after the other.
///
/// A road inside a zone moves to the zone's graph and leaves a null behind. A road across the border is split at a new
/// door, which exists twice under one id: once in each graph. The floor's graph keeps all its nodes and models.
class ZoneSlicer {
public:
    /// New ids come from `idSource`. Nobody else may edit `floor` while the slicer is in use.
    ZoneSlicer(QJNaviGraph& floor, QJNaviGraph& idSource);

    /// Also enters the doors in the zone's `doorNodes`.
    [[nodiscard]] NaviGraphRef slice(QJNaviZone& zone);

private:
    /// What the zone's graph gets.
    struct Share {
        std::set<int> nodeIndices;
        NaviNodes doors;
        NaviRoads roads;
    };

    void sliceRoad(std::unique_ptr<QJNaviRoad>& road, const QJNaviZone& zone, Share& share);
    void splitRoad(QJNaviRoad& road, bool startsInside, const Vec2d& doorPoint, Share& share);
    [[nodiscard]] NaviObstructs modelsOf(const QJNaviZone& zone, const Box2d& area) const;

    QJNaviGraph& floor_;
    QJNaviGraph& idSource_;
    NaviIndexMap nodeIndices_;
    /// A split only shortens a road, so its box stays good.
    SpatialGrid roadGrid_;
    SpatialGrid labelGrid_;
};

/// Whether the model's label point lies inside the zone or on its border.
[[nodiscard]] bool modelInZone(const QJNaviObstruct* model, const QJNaviZone* zone);

/// The crossing of a-b with the first edge of the zone that it crosses properly.
bool crossZoneBorder(const QJNaviZone& zone, const Vec2d& a, const Vec2d& b, Vec2d& crossing);
