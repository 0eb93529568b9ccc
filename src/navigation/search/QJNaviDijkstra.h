#pragma once

#include <vector>

#include "navigation/graph/QJNaviGraph.h"

/// The shortest-path search over one graph, which it keeps alive.
///
/// A search writes into the graph's nodes, and the graphs of one floor share nodes: read a route back before the next
/// search on that floor.
class QJNaviDijkstra {
public:
    /// Builds the graph's id maps and adjacency. Over a null graph, no node is ever found.
    explicit QJNaviDijkstra(QJNaviGraph* graph);

    [[nodiscard]] QJNaviGraph* graph() const { return graph_.get(); }

    /// Builds the id maps and adjacency again.
    void refreshGraph();

    /// Converts the lengths of the graph's roads; any unknown mode counts as `kLength`. Searches see the new lengths
    /// only after `refreshGraph`.
    void switchToMode(QJRouteRoadCalcMode mode);

    /// The ends are looked up by id, so they may be nodes of another graph.
    QJRouteCalcType routeCalculate(const QJNaviNode* start, const QJNaviNode* end, QJRouteRoadCalcMode mode);
    /// The flag makes no difference.
    QJRouteCalcType routeCalculate(const QJNaviNode* start, const QJNaviNode* end, bool, QJRouteRoadCalcMode mode);

    /// Appends the route that the last search found, from its end back to its start.
    void getRouteCalculateResult(std::vector<QJNaviNode*>& out) const;

    /// Appends each target and the route back from it, and to `counts` how many nodes that was.
    static void multiPathNodeVector(const std::vector<int>& targets, const NaviNodes& nodes,
                                    std::vector<QJNaviNode*>& out, std::vector<int>& counts);
    /// Appends the route back from a node, without the node itself, and counts on in `count`.
    static void pathNodeVector(int index, const NaviNodes& nodes, std::vector<QJNaviNode*>& out, int& count);

private:
    NaviGraphRef graph_;
    int endId_ = -1;
    QJRouteRoadCalcMode mode_ = QJRouteRoadCalcMode::kLength;
};
