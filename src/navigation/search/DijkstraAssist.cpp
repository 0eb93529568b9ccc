/*
 * Runs Dijkstra's algorithm over nodes that are addressed by index while their links name ids,
 * with an index map to translate. A search resets the nodes, then settles them in the order given
 * by `Frontier`, and `relax` records distances and predecessors in the nodes themselves.
 * `path_get` later reads the predecessors back, so it must run before another search over the same
 * nodes. The remaining functions fill and query the index maps and the link lists.
 */
#include "navigation/search/DijkstraAssist.h"

#include <algorithm>
#include <cstdint>
#include <queue>

namespace {

constexpr double kMinImprovement = 0.001;
constexpr double kEqualCostTolerance = 1e-12;

/// A node waiting to be settled. It keeps the distance of its push, since the node's own changes while it waits.
struct Waiting {
    Waiting(double cost, uint32_t order, int nodeIndex) : distance(cost), pushOrder(order), index(nodeIndex) {}

    double distance;
    uint32_t pushOrder;
    int index;
};

// The order is reversed because a `priority_queue` hands out its greatest element first. Equal
// distances fall back on the push order, which makes the settling order predictable.
struct SettlesLater {
    bool operator()(const Waiting& a, const Waiting& b) const {
        return a.distance > b.distance || (a.distance == b.distance && a.pushOrder > b.pushOrder);
    }
};

/// The waiting nodes, nearest first. Along corridors most are pushed in that order anyway; those skip the heap.
class Frontier {
public:
    explicit Frontier(size_t nodeCount) { inOrder_.reserve(nodeCount); }

    [[nodiscard]] bool empty() const { return nextInOrder_ == inOrder_.size(); }

    void push(int index, double distance) {
        // Pushes at 2, 5, 3 and 6 put 2, 5 and 6 in order and 3 in the heap, and they are popped
        // as 2, 3, 5, 6. Once everything in order has been popped, any distance may start the list
        // again.
        if (empty() || distance >= inOrder_.back().distance) {
            inOrder_.emplace_back(distance, pushCount_++, index);
        } else {
            outOfOrder_.emplace(distance, pushCount_++, index);
        }
    }

    // All in the heap are nearer than the last in order, so the heap runs empty first.
    int pop() {
        if (outOfOrder_.empty() || SettlesLater()(outOfOrder_.top(), inOrder_[nextInOrder_])) {
            return inOrder_[nextInOrder_++].index;
        }
        const int index = outOfOrder_.top().index;
        outOfOrder_.pop();
        return index;
    }

private:
    std::vector<Waiting> inOrder_;
    size_t nextInOrder_ = 0;
    std::priority_queue<Waiting, std::vector<Waiting>, SettlesLater> outOfOrder_;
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
    // An equally good way in is kept as a further predecessor. The distance is unchanged, so no
    // new push is needed. The search for duplicates matters when two equal links join the same
    // nodes.
    if (std::abs(improvement) < kEqualCostTolerance &&
        std::find(node.preds.begin(), node.preds.end(), predecessor) == node.preds.end()) {
        node.preds.push_back(predecessor);
    }
    return false;
}

/// Such a dead end, like the door of most rooms, has nothing to pass on and so need not wait for its turn.
bool leadsOnlyBack(const std::vector<NaviLink>* links, int fromId) {
    return links && links->size() == 1 && links->front().nodeId == fromId;
}

template <class Holders>
void mapFirstIndices(const Holders& holders, NaviIndexMap& map) {
    resetFor(map, holders);
    // Runs backwards so that the lowest index is written last: ids 7, 4, 7 map 7 to 0. Empty
    // holders get no entry.
    for (size_t i = holders.size(); i-- > 0;) {
        if (holders[i]) map[holders[i]->getId()] = static_cast<int>(i);
    }
}

}  // namespace

bool DijkstraAssist_1vN(const NaviNodes& nodes, const NaviIndexMap& nodeMap, const NaviAdjList& adjList, int startIndex,
                        std::vector<int>& targets) {
    if (startIndex < 0 || static_cast<size_t>(startIndex) >= nodes.size()) return false;
    // The start needs no search. If no other target is left, the search covers everything
    // reachable and answers true.
    targets.erase(std::remove(targets.begin(), targets.end(), startIndex), targets.end());
    size_t targetsLeft = targets.size();
    // `targetsLeft` counts entries, so a target listed twice has to be subtracted twice when it is
    // settled.
    const auto timesListed = [&](int index) { return std::count(targets.begin(), targets.end(), index); };

    forgetLastSearch(nodes);
    nodes[startIndex]->distance = 0;
    Frontier frontier(nodes.size());
    frontier.push(startIndex, 0);

    while (!frontier.empty()) {
        const int index = frontier.pop();
        QJNaviNode& settled = *nodes[index];
        // A node is pushed again whenever its distance improves. Its nearest entry comes out
        // first; the later ones must be skipped, or its targets would be counted off twice.
        if (settled.visited) continue;
        settled.visited = true;
        targetsLeft -= timesListed(index);
        if (targetsLeft == 0 && !targets.empty()) return true;

        const std::vector<NaviLink>* links = adjList.find(settled.getId());
        if (!links) continue;
        for (const NaviLink& link : *links) {
            const int* neighbourIndex = nodeMap.find(link.nodeId);
            if (!neighbourIndex) continue;
            QJNaviNode& neighbour = *nodes[*neighbourIndex];
            // Settled nodes are never relaxed, so the start keeps an empty list of predecessors.
            // That is how the functions that read routes back recognise it.
            if (neighbour.visited || !relax(neighbour, index, link.cost + settled.distance)) continue;
            // A dead end that is a target still has to wait, because only settling counts it off.
            if (!leadsOnlyBack(adjList.find(link.nodeId), settled.getId()) || timesListed(*neighbourIndex) > 0) {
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
    zoneMap.reset();
    if (!parent) mapFirstIndices(zones, zoneMap);
}

bool calcIdxByNodeID(int id, int& index, const NaviIndexMap& nodeMap) {
    return nodeMap.lookUp(id, index);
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
    // Adds one direction only; a road open both ways takes two calls.
    adjList[from].push_back({to, cost});
}

void path_get(const std::vector<int>& preds, const NaviNodes& nodes, std::vector<QJNaviNode*>& out) {
    // Reversed because the stack is popped from its back, so the first predecessor is followed
    // first. Where branches meet again, the shared nodes are repeated: A and B that both come from
    // C give A, C, B, C.
    std::vector<int> pending(preds.rbegin(), preds.rend());
    while (!pending.empty()) {
        QJNaviNode* node = nodes[pending.back()].get();
        pending.pop_back();
        if (node->preds.empty()) continue;
        out.push_back(node);
        pending.insert(pending.end(), node->preds.rbegin(), node->preds.rend());
    }
}
