#pragma once

#include <limits>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "navigation/graph/QJNaviObstruct.h"
#include "navigation/graph/QJNaviRoad.h"

/// A place where a free point could join a road, as one ray found it.
struct Adherence {
    enum BlockKind : int { kModelEdge = 0, kExtentEdge = 1 };
    static constexpr double kFar = std::numeric_limits<double>::max();

    Vec2d point;
    QJNaviRoad* road = nullptr;
    /// Orders roads of equal id as their graph lists them.
    size_t roadPosition = 0;
    /// What stopped the ray before the road, when the record is not valid.
    const QJNaviObstruct* blocker = nullptr;
    /// From the free point.
    double distance = 0;
    /// From the reference point of the search.
    double expectedDistance = 0;
    bool valid = false;
    BlockKind blockKind = kModelEdge;
    /// Degrees counter-clockwise from the +x axis.
    int rayAngle = 0;
    /// Degrees from the ray to the perpendicular onto the road, in (-90, 270].
    double jointAngle = 0;
};

/// Whether `a` ranks below `b`: on top is the valid record nearest to the reference point.
struct ToObjcmp {
    bool operator()(const Adherence& a, const Adherence& b) const {
        return b.valid && (!a.valid || a.expectedDistance > b.expectedDistance);
    }
};

using AdherenceQueue = std::priority_queue<Adherence, std::vector<Adherence>, ToObjcmp>;
using AdherenceMap = std::map<QJNaviRoad*, std::vector<Adherence>>;
using RoadAdherences = std::pair<QJNaviRoad*, std::vector<Adherence>>;

// These order by road id.
bool SortRoadAdhs(const RoadAdherences& a, const RoadAdherences& b);
bool SortRoadsByID(const QJNaviRoad* a, const QJNaviRoad* b);
bool SortMapRoadAdhs(const QJNaviRoad* a, const QJNaviRoad* b);

/// The foot of a perpendicular on a road or on a model's edge.
struct FootPoint {
    Vec2d foot;
    Vec2d edgeStart;
    Vec2d edgeEnd;
    /// Null on a model's edge.
    QJNaviRoad* road;
};

/// Appends the middle of each edge of the outline.
void calMiddlePoints4Edges(const QJNaviObstruct* model, std::vector<Vec2d>& out);
