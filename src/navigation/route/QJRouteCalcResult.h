#pragma once

#include <utility>
#include <vector>

#include "navigation/graph/QJNaviNode.h"

/// One floor's part of a route. Copies share the nodes, which live as long as any of them.
struct QJRouteCalcResult {
    QJRouteCalcResult() = default;
    explicit QJRouteCalcResult(int floorId, std::vector<Vec2d> routePoints = {})
        : groupId(floorId), points(std::move(routePoints)) {}

    int groupId = 1;
    /// The sum of the straight distances between the points, in map units.
    double length = 0;
    NaviNodes nodes;
    std::vector<Vec2d> points;
};
