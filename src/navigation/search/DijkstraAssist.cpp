#include "navigation/search/DijkstraAssist.h"

#include <algorithm>
#include <cstdint>
#include <queue>

namespace {

constexpr double kMinImprovement = 0.001;
constexpr double kEqualCostTolerance = 1e-12;

/// A node waiting to be settled. It keeps the distance of its push, since the node's own changes while it waits.
struct Waiting {
    double distance;
    uint32_t pushOrder;
    int index;
};

struct SettlesLater {
    bool operator()(const Waiting& a, const Waiting& b) const {
        return a.distance > b.distance || (a.distance == b.distance && a.pushOrder > b.pushOrder);
    }
};

class Frontier {
public:
    [[nodiscard]] bool empty() const { return heap_.empty(); }

    void push(int index, double distance) { heap_.push({distance, pushCount_++, index}); }

    int pop() {
        const int index = heap_.top().index;
        heap_.pop();
        return index;
    }

private:
    std::priority_queue<Waiting, std::vector<Waiting>, SettlesLater> heap_;
    uint32_t pushCount_ = 0;
};

void forgetLastSearch(const NaviNodes& nodes) {
    for (const NaviNodeRef& node : nodes) {
        if (!node) continue;
        node->distance = kUnreachedDistance;
        node->visited = false;
        node->preds.clear();
    }
}

/// Offers `node` a way in at the cost `distance`; true when that is its new best.
bool relax(QJNaviNode& node, int predecessor, double distance) {
    const double improvement = node.distance - distance;
    if (improvement >= kMinImprovement) {
        node.distance = distance;
        node.preds.clear();
        node.preds.push_back(predecessor);
        return true;
    }
    if (std::abs(improvement) < kEqualCostTolerance &&
        std::find(node.preds.begin(), node.preds.end(), predecessor) == node.preds.end()) {
        node.preds.push_back(predecessor);
    }
    return false;
}

template <class Holders>
void mapFirstIndices(const Holders& holders, NaviIndexMap& map) {
    map.clear();
    map.reserve(holders.size());
    for (size_t i = holders.size(); i-- > 0;) {
        if (holders[i]) map[holders[i]->getId()] = static_cast<int>(i);
    }
}

}  // namespace

bool DijkstraAssist_1vN(const NaviNodes& nodes, const NaviIndexMap& nodeMap, const NaviAdjList& adjList, int startIndex,
                        std::vector<int>& targets) {
    if (startIndex < 0 || static_cast<size_t>(startIndex) >= nodes.size()) return false;
    targets.erase(std::remove(targets.begin(), targets.end(), startIndex), targets.end());
    size_t targetsLeft = targets.size();

    forgetLastSearch(nodes);
    nodes[startIndex]->distance = 0;
    Frontier frontier;
    frontier.push(startIndex, 0);

    while (!frontier.empty()) {
        const int index = frontier.pop();
        QJNaviNode& settled = *nodes[index];
        if (settled.visited) continue;
        settled.visited = true;
        if (std::find(targets.begin(), targets.end(), index) != targets.end() && --targetsLeft == 0) return true;

        const std::vector<NaviLink>* links = adjList.find(settled.getId());
        if (!links) continue;
        for (const NaviLink& link : *links) {
            const int* neighbourIndex = nodeMap.find(link.nodeId);
            if (!neighbourIndex) continue;
            QJNaviNode& neighbour = *nodes[*neighbourIndex];
            if (!neighbour.visited && relax(neighbour, index, link.cost + settled.distance)) {
                frontier.push(*neighbourIndex, neighbour.distance);
            }
        }
    }
    return targetsLeft == 0;
}

void initNodeMap(const NaviNodes& nodes, NaviIndexMap& nodeMap) {
    mapFirstIndices(nodes, nodeMap);
}

void zoneSelectMap(const NaviZones& zones, const QJNaviZone* parent, NaviIndexMap& zoneMap) {
    zoneMap.clear();
    if (!parent) mapFirstIndices(zones, zoneMap);
}

bool calcIdxByNodeID(int id, int& index, const NaviIndexMap& nodeMap) {
    const int* found = nodeMap.find(id);
    if (found) index = *found;
    return found != nullptr;
}

int nodeID2Idx(int id, const NaviIndexMap& nodeMap) {
    int index = -1;
    calcIdxByNodeID(id, index, nodeMap);
    return index;
}

void nodes_adjList_clear(NaviAdjList& adjList) {
    adjList.forEach([](int, std::vector<NaviLink>& links) { links.clear(); });
}

void node_adjList_insert(int from, int to, double cost, NaviAdjList& adjList) {
    adjList[from].push_back({to, cost});
}

void path_get(const std::vector<int>& preds, const NaviNodes& nodes, std::vector<QJNaviNode*>& out) {
    std::vector<int> pending(preds.rbegin(), preds.rend());
    while (!pending.empty()) {
        QJNaviNode* node = nodes[pending.back()].get();
        pending.pop_back();
        if (node->preds.empty()) continue;
        out.push_back(node);
        pending.insert(pending.end(), node->preds.rbegin(), node->preds.rend());
    }
}
