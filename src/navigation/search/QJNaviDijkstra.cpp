/*
 * Runs single-target searches over one graph and reads the route back out of its nodes. The
 * constructor prepares maps and adjacency, `routeCalculate` leaves predecessors in the nodes and
 * the end's id in `endId_`, and `getRouteCalculateResult` follows them from that end.
 */
#include "navigation/search/QJNaviDijkstra.h"

#include "navigation/search/DijkstraAssist.h"

QJNaviDijkstra::QJNaviDijkstra(QJNaviGraph* graph) : graph_(graph) {
    refreshGraph();
}

void QJNaviDijkstra::refreshGraph() {
    if (!graph_) return;
    graph_->createNodeMap();
    graph_->createRoadMap();
    graph_->makeUpAdjList(false);
}

void QJNaviDijkstra::switchToMode(QJRouteRoadCalcMode mode) {
    const bool byRank = mode == QJRouteRoadCalcMode::kLengthTimesRank;
    if (!byRank) mode = QJRouteRoadCalcMode::kLength;
    // Lengths are converted in place, so converting twice to the same mode would apply the rank
    // twice. A road of length 10 and rank 3 becomes 30 by rank and 10 again on the way back.
    if (!graph_ || mode == mode_) return;
    mode_ = mode;

    for (const auto& road : graph_->roads) {
        // Neither of these lengths would survive the way back.
        if (!road || road->getRank() == 0 || road->getLength() == QJNaviRoad::kBlockedLength) continue;
        road->setLength(byRank ? road->getLength() * road->getRank() : road->getLength() / road->getRank());
    }
}

QJRouteCalcType QJNaviDijkstra::routeCalculate(const QJNaviNode* start, const QJNaviNode* end,
                                               QJRouteRoadCalcMode mode) {
    switchToMode(mode);
    int startIndex = 0;
    int endIndex = 0;
    if (!graph_ || !start || !end || !graph_->calcIdxByNodeID(start->getId(), startIndex) ||
        !graph_->calcIdxByNodeID(end->getId(), endIndex)) {
        return QJRouteCalcType::kNodeNotInGraph;
    }

    endId_ = end->getId();
    std::vector<int> targets{endIndex};
    const bool reached = DijkstraAssist_1vN(graph_->nodes, graph_->nodeMap, graph_->adjList, startIndex, targets);
    return reached ? QJRouteCalcType::kSuccess : QJRouteCalcType::kNoPath;
}

QJRouteCalcType QJNaviDijkstra::routeCalculate(const QJNaviNode* start, const QJNaviNode* end, bool,
                                               QJRouteRoadCalcMode mode) {
    return routeCalculate(start, end, mode);
}

void QJNaviDijkstra::getRouteCalculateResult(std::vector<QJNaviNode*>& out) const {
    int endIndex = 0;
    if (!graph_ || !graph_->calcIdxByNodeID(endId_, endIndex)) return;
    std::vector<int> counts;
    // If the last search found no way, the end has no predecessors and is the only node appended.
    multiPathNodeVector({endIndex}, graph_->nodes, out, counts);
}

void QJNaviDijkstra::multiPathNodeVector(const std::vector<int>& targets, const NaviNodes& nodes,
                                         std::vector<QJNaviNode*>& out, std::vector<int>& counts) {
    for (const int target : targets) {
        out.push_back(nodes[target].get());
        // The count starts at 1 for the target itself. A route from S over A to E appends E, A, S
        // and counts 3.
        pathNodeVector(target, nodes, out, counts.emplace_back(1));
    }
}

void QJNaviDijkstra::pathNodeVector(int index, const NaviNodes& nodes, std::vector<QJNaviNode*>& out, int& count) {
    for (QJNaviNode* node = nodes[index].get(); !node->preds.empty(); ++count) {
        // Of several equally good ways the first one recorded is followed, so the route never
        // branches.
        node = nodes[node->preds.front()].get();
        out.push_back(node);
    }
}
