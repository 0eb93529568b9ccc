#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "navigation/graph/QJNaviGraph.h"
#include "support/MapBuilder.h"

using Code = QJRouteCalcType;
using Points = std::vector<Vec2d>;

inline constexpr auto kByLength = QJRouteRoadCalcMode::kLength;
inline constexpr int kRest = QJNaviZone::kRestOfFloor;

// The codes of map files, as the map builder takes them.
enum : int { kElevator = 1, kStairs = 2, kEscalator = 3, kSpecialLift = 4 };
enum : int { kEnterOnly = 1, kImpassable = 2, kNoWalls = 3 };
enum : int { kForwardOnly = 1, kBackwardOnly = 2, kClosed = 3 };
enum : int { kWayOut = 1, kWayIn = 2 };

/// The graphs that the engine loads from the map's file.
[[nodiscard]] NaviGraphMap loadGraphs(const MapBuilder& map);

struct RoadSpec {
    int from;
    int to;
    double length;
    NaviSegEntry entry = NaviSegEntry::kForward;
    int rank = 0;
};

/// Nodes 0 to `nodeCount` - 1, without positions; road ids count from 0.
[[nodiscard]] NaviGraphRef abstractGraph(int nodeCount, const std::vector<RoadSpec>& roads);

/// Whether a node, a road or a link with a negative id is left.
[[nodiscard]] bool hasTemporaries(const QJNaviGraph& graph);

template <class Holders>
std::vector<int> idsOf(const Holders& holders) {
    std::vector<int> ids;
    for (const auto& holder : holders) ids.push_back(holder->getId());
    return ids;
}

template <class Holders>
Points pointsOf(const Holders& nodes) {
    Points points;
    for (const auto& node : nodes) points.push_back(node->getPoint());
    return points;
}

/// The ids that the node's links lead to.
[[nodiscard]] std::vector<int> neighbours(const NaviAdjList& adjacency, int nodeId);

/// Passes when the points agree one by one, to rounding.
[[nodiscard]] testing::AssertionResult samePoints(const Points& actual, const Points& expected);

/// What `print` writes to standard output.
template <class Printer>
std::string outputOf(Printer print) {
    testing::internal::CaptureStdout();
    print();
    return testing::internal::GetCapturedStdout();
}
