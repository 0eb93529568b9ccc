/*
 * Turns built maps and bare road lists into navigation graphs for tests, and reduces graphs and
 * point lists to values that are easy to compare. A map passes through the engine's own database
 * and loader, while an abstract graph is put together directly, so that a test can choose lengths,
 * entries and ranks without any geometry.
 */
#include "NaviFixtures.h"

#include <algorithm>

#include "database/QJDataBaseComplier.h"
#include "navigation/loader/QJNaviDataLoader.h"

NaviGraphMap loadGraphs(const MapBuilder& map) {
    auto database = std::make_unique<QJDataBaseComplier>();
    database->init(blockOf(map.bytes()));
    NaviGraphMap graphs;
    QJNaviDataLoader::instance()->dataLoad(std::move(database), graphs);
    return graphs;
}

NaviGraphRef abstractGraph(int nodeCount, const std::vector<RoadSpec>& roads) {
    NaviNodes nodes;
    for (int id = 0; id < nodeCount; ++id) nodes.push_back(makeNaviRef<QJNaviNode>(id));
    NaviRoads made;
    for (const RoadSpec& spec : roads) {
        auto road = std::make_unique<QJNaviRoad>(spec.from, spec.to, spec.length);
        // The size before the push is the id, so ids equal indices: the first road gets 0, the
        // second 1.
        road->setId(static_cast<int>(made.size()));
        road->setEntry(spec.entry);
        road->setRank(spec.rank);
        made.push_back(std::move(road));
    }
    return makeNaviRef<QJNaviGraph>(std::move(nodes), std::move(made), true);
}

bool hasTemporaries(const QJNaviGraph& graph) {
    std::vector<std::vector<int>> lists{idsOf(graph.nodes), idsOf(graph.roads), graph.nodeMap.sortedIds(),
                                        graph.adjList.sortedIds()};
    // A link can lead to a temporary node even if no key is temporary, so the targets are checked
    // too.
    for (const int id : graph.adjList.sortedIds()) lists.push_back(neighbours(graph.adjList, id));
    return std::any_of(lists.begin(), lists.end(),
                       [](const auto& ids) { return std::any_of(ids.begin(), ids.end(), isTemporaryId); });
}

std::vector<int> neighbours(const NaviAdjList& adjacency, int nodeId) {
    std::vector<int> ids;
    if (const auto* links = adjacency.find(nodeId)) {
        for (const NaviLink& link : *links) ids.push_back(link.nodeId);
    }
    return ids;
}

testing::AssertionResult samePoints(const Points& actual, const Points& expected) {
    const auto near = [](const Vec2d& a, const Vec2d& b) { return (a - b).length() < 1e-6; };
    // With both ends given, lists of unequal length fail instead of being compared over a prefix.
    if (std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), near)) {
        return testing::AssertionSuccess();
    }
    auto failure = testing::AssertionFailure() << "the points are";
    for (const Vec2d& point : actual) failure << " (" << point.x() << ", " << point.y() << ")";
    return failure;
}
