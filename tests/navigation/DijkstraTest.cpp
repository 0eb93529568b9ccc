/*
 * Checks the shortest-path search on small abstract networks, without floors or walls. A helper
 * struct builds a graph from a list of roads and keeps one search on it, so that several queries
 * run over the same nodes and must not disturb one another. The distances are compared with a
 * plain Bellman-Ford on random networks, and small hand-made cases then fix the choice among equal
 * routes, the limits and the use of ranks. The end covers the search for several targets and the
 * helpers that map ids to positions.
 */
#include <random>

#include "NaviFixtures.h"
#include "navigation/search/DijkstraAssist.h"
#include "navigation/search/QJNaviDijkstra.h"

using testing::ElementsAre;

namespace {

// Uses ids as positions in `nodes`, so they have to run from 0 without gaps.
struct Network {
    Network(int nodeCount, const std::vector<RoadSpec>& roads) : graph(abstractGraph(nodeCount, roads)) {}

    QJNaviNode& node(int id) const { return *graph->nodes[id]; }

    Code solve(int from, int to, QJRouteRoadCalcMode mode = kByLength) {
        return search.routeCalculate(&node(from), &node(to), mode);
    }

    // The search hands out its path from the target back to the start, so it is turned round here.
    // Without a path the result is empty.
    std::vector<int> route(int from, int to) {
        std::vector<QJNaviNode*> backwards;
        if (solve(from, to) == Code::kSuccess) search.getRouteCalculateResult(backwards);
        std::reverse(backwards.begin(), backwards.end());
        return idsOf(backwards);
    }

    NaviGraphRef graph;
    // Has to stay below `graph`: members are initialised in the order they are declared, and this
    // one takes its pointer from the other.
    QJNaviDijkstra search{graph.get()};
};

// Gives the distances from node 0, infinite where there is no way. Relaxes every road once a
// round; nodeCount - 1 rounds are enough, as no shortest path has more roads.
std::vector<double> bellmanFord(int nodeCount, const std::vector<RoadSpec>& roads) {
    std::vector<double> distances(nodeCount, INFINITY);
    distances[0] = 0;
    for (int round = 0; round < nodeCount; ++round) {
        for (const RoadSpec& road : roads) {
            const int entry = static_cast<int>(road.entry);
            // The entry works as two bits: 2 closes the road from `from` to `to`, 1 closes the way
            // back. So 0 is open both ways and 3 is closed.
            if (!(entry & 2)) distances[road.to] = std::min(distances[road.to], distances[road.from] + road.length);
            if (!(entry & 1)) distances[road.from] = std::min(distances[road.from], distances[road.to] + road.length);
        }
    }
    return distances;
}

TEST(Dijkstra, AgreesWithBellmanFord) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int trial = 0; trial < 300; ++trial) {
        const int nodeCount = 2 + below(60);
        std::vector<RoadSpec> roads(below(5 * nodeCount));
        for (RoadSpec& road : roads) {
            // Odd trials draw lengths of 0 to 0.03, which gives many ties and roads of no length;
            // even ones go up to 19.99. Loops and parallel roads can occur in both.
            road = {below(nodeCount), below(nodeCount), below(trial % 2 ? 4 : 2000) * 0.01, NaviSegEntry(below(4))};
        }
        const std::vector<double> expected = bellmanFord(nodeCount, roads);

        Network network(nodeCount, roads);
        // The same network serves every end, so a distance left over from the query before would
        // show up here.
        for (int end = 0; end < nodeCount; ++end) {
            const bool reachable = std::isfinite(expected[end]);
            ASSERT_EQ(network.solve(0, end), reachable ? Code::kSuccess : Code::kNoPath);
            ASSERT_NEAR(network.node(end).distance, reachable ? expected[end] : kUnreachedDistance, 1e-9);
        }
    }
}

TEST(Dijkstra, ANodeImprovedWhileItWaitsIsSettledInTime) {
    // Nodes 3, 2 and 1 first wait with 6, 7 and 9, then the second road to 2 lowers it to 1.
    // Unless it moves ahead of node 3 in the queue, 3 is settled at 6 instead of 1 + 3 = 4.
    Network network(4, {{0, 3, 6}, {0, 2, 7}, {0, 1, 9}, {0, 2, 1}, {2, 3, 3}});
    EXPECT_THAT(network.route(0, 3), ElementsAre(0, 2, 3));
    EXPECT_EQ(network.node(3).distance, 4);
}

TEST(Dijkstra, TheRouteFoundFirstWinsAmongEquals) {
    // Seven equally distant nodes, reached in the order 5, 2, 7, 1, 3, 6, 4, all lead to node 8.
    std::vector<RoadSpec> roads;
    for (const int middle : {5, 2, 7, 1, 3, 6, 4}) roads.insert(roads.end(), {{0, middle, 1}, {middle, 8, 1}});
    Network fan(9, roads);
    EXPECT_THAT(fan.route(0, 8), ElementsAre(0, 5, 8));
    // All equal predecessors are kept in the order they were found, and the route follows the
    // first.
    EXPECT_THAT(fan.node(8).preds, ElementsAre(5, 2, 7, 1, 3, 6, 4));

    // The direct road is found first and is 0.0005 longer than the way over node 1, which counts
    // as equal, so it stays. An excess of 0.002 is enough for the shorter way to replace it.
    EXPECT_THAT(Network(3, {{0, 2, 2.0005}, {0, 1, 1}, {1, 2, 1}}).route(0, 2), ElementsAre(0, 2));
    EXPECT_THAT(Network(3, {{0, 2, 2.002}, {0, 1, 1}, {1, 2, 1}}).route(0, 2), ElementsAre(0, 1, 2));
}

TEST(Dijkstra, Limits) {
    // The third road names a node that does not exist and must be ignored. The last has no usable
    // length, so node 3 counts as unreachable.
    Network network(4, {{0, 1, 999999}, {1, 2, 1}, {0, 9, 1}, {0, 3, NAN}});
    EXPECT_THAT(network.route(0, 0), ElementsAre(0));
    EXPECT_EQ(network.solve(0, 1), Code::kSuccess);
    // 999999 can still be reached, but the 1 more to node 2 makes 1000000, which already counts as
    // no path.
    EXPECT_EQ(network.solve(0, 2), Code::kNoPath);
    EXPECT_EQ(network.solve(0, 3), Code::kNoPath);

    const QJNaviNode stranger(9);
    EXPECT_EQ(network.search.routeCalculate(&network.node(0), &stranger, true, kByLength), Code::kNodeNotInGraph);
    EXPECT_EQ(QJNaviDijkstra(nullptr).routeCalculate(&stranger, &stranger, kByLength), Code::kNodeNotInGraph);
}

TEST(Dijkstra, RanksCountOnlyAfterARefreshAndNeverSpoilALength) {
    Network network(3, {{0, 1, 2, NaviSegEntry::kForward, 3}, {1, 2, 5, NaviSegEntry::kForward, 0}});
    network.solve(0, 2, QJRouteRoadCalcMode::kLengthTimesRank);
    // Before the refresh the ranks have no effect: 2 + 5 = 7. After it the first road weighs 2 * 3
    // = 6, and rank 0 leaves the second at 5, which gives 11.
    EXPECT_EQ(network.node(2).distance, 7);

    network.search.refreshGraph();
    network.solve(0, 2, QJRouteRoadCalcMode::kLengthTimesRank);
    EXPECT_EQ(network.node(2).distance, 11);

    // Neither the weighted queries nor an unknown mode may change the roads for good: back in the
    // mode by length they must have their own lengths again.
    network.search.switchToMode(QJRouteRoadCalcMode(42));
    network.search.switchToMode(kByLength);
    EXPECT_EQ(network.graph->roads[0]->getLength(), 2);
    EXPECT_EQ(network.graph->roads[1]->getLength(), 5);
}

TEST(Dijkstra, SeveralTargetsAndTheirPaths) {
    Network network(6, {{0, 1, 1}, {0, 2, 1}, {1, 3, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}});
    const QJNaviGraph& graph = *network.graph;
    std::vector<int> targets{4, 0, 2};
    // 6 is no node of this graph, so the search is refused.
    EXPECT_FALSE(DijkstraAssist_1vN(graph.nodes, graph.nodeMap, graph.adjList, 6, targets));
    ASSERT_TRUE(DijkstraAssist_1vN(graph.nodes, graph.nodeMap, graph.adjList, 0, targets));
    EXPECT_EQ(network.node(5).distance, kUnreachedDistance) << "it stops at the last target";

    std::vector<QJNaviNode*> nodes;
    std::vector<int> counts;
    QJNaviDijkstra::multiPathNodeVector(targets, graph.nodes, nodes, counts);
    // The paths are strung together, each from its target back to the start, and `counts` tells
    // where one ends. Target 0 is the start itself and adds neither nodes nor a count, so three
    // targets give two counts.
    EXPECT_THAT(idsOf(nodes), ElementsAre(4, 3, 1, 0, 2, 0));
    EXPECT_THAT(counts, ElementsAre(4, 2));

    nodes.clear();
    path_get(network.node(4).preds, graph.nodes, nodes);
    // Follows all predecessors and not just the first, so both equal ways from 3 appear, over 1
    // and over 2. The start is left out.
    EXPECT_THAT(idsOf(nodes), ElementsAre(3, 1, 2));
}

TEST(Dijkstra, HelperMapsKeepTheFirstOfEqualIds) {
    NaviIndexMap map;
    initNodeMap({makeNaviRef<QJNaviNode>(4), makeNaviRef<QJNaviNode>(4)}, map);
    EXPECT_EQ(nodeID2Idx(4, map), 0);
    EXPECT_EQ(nodeID2Idx(5, map), -1);

    NaviZones zones;
    for (const int id : {3, 8, 8}) zones.push_back(std::make_unique<QJNaviZone>(id, 1, 0, NaviRing()));
    zoneSelectMap(zones, nullptr, map);
    EXPECT_THAT(map.sortedIds(), ElementsAre(3, 8));
    EXPECT_EQ(nodeID2Idx(8, map), 1);

    NaviAdjList adjacency;
    node_adjList_insert(1, 2, 0.5, adjacency);
    // The insertion works in one direction only: 1 gets 2 as a neighbour.
    EXPECT_THAT(neighbours(adjacency, 1), ElementsAre(2));
    nodes_adjList_clear(adjacency);
    // Clearing empties the list of each node but keeps its entry, so the lookup still finds one.
    EXPECT_THAT(adjacency.find(1), testing::Pointee(testing::IsEmpty()));
}

}  // namespace
