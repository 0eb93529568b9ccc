/*
 * Builds and edits a navigation network and the lookup structures derived from it. The
 * constructors funnel into one that sorts nodes and roads by id; the id maps, adjacency lists and
 * cost matrix start empty and are filled by separate calls. The maps hold positions in the lists,
 * so an edit that moves entries makes a rebuild necessary. Links copy a road's length, so a
 * changed length has to be carried over by updateLinkCosts or a rebuild. New ids continue from
 * base counters that can be set from the largest id in each list.
 */
#include "navigation/graph/QJNaviGraph.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "navigation/graph/QJNaviExtentNode.h"

namespace {

constexpr float kNoRoadCost = 1e9f;
constexpr double kUnknownModeCost = 999999999.0;

/// The objects behind a list of holders.
template <class Holders>
auto pointersOf(const Holders& holders) {
    std::vector<decltype(holders.front().get())> pointers;
    for (const auto& holder : holders) {
        if (holder) pointers.push_back(holder.get());
    }
    return pointers;
}

// The sort is stable so that objects with equal ids keep their order, and it is skipped for a list
// already in order. SortNodeByID reads through both pointers, so a node list must hold no nulls
// here.
template <class Holders, class Less>
Holders sorted(Holders holders, Less less) {
    const auto before = [less](const auto& a, const auto& b) { return less(a.get(), b.get()); };
    if (!std::is_sorted(holders.begin(), holders.end(), before)) {
        std::stable_sort(holders.begin(), holders.end(), before);
    }
    return holders;
}

/// New objects, each made by the constructor that copies from a pointer.
template <class Holder>
std::vector<Holder> copiesOf(const std::vector<Holder>& holders) {
    std::vector<Holder> copies;
    // Null holders are skipped, so a copied list can be shorter than its source and its indices
    // can differ.
    for (auto* original : pointersOf(holders)) {
        copies.emplace_back(new std::remove_pointer_t<decltype(original)>(original));
    }
    return copies;
}

// The regions are shared with the new graph, not copied.
NaviNodes asPlainNodes(const std::vector<NaviRef<QJNaviExtentNode>>& regions) {
    NaviNodes nodes;
    for (const auto& region : regions) nodes.emplace_back(region.get());
    return nodes;
}

template <class Holders>
void dropNulls(Holders& holders) {
    holders.erase(std::remove_if(holders.begin(), holders.end(), [](const auto& holder) { return !holder; }),
                  holders.end());
}

// Null entries keep their position but get no id. Ids 3, 5, 5 give 3 -> 0 and 5 -> 2, because the
// later index overwrites the earlier one.
template <class Holders>
void mapIds(const Holders& holders, NaviIndexMap& map) {
    resetFor(map, holders);
    for (size_t i = 0; i < holders.size(); ++i) {
        if (holders[i]) map[holders[i]->getId()] = static_cast<int>(i);
    }
}

// Scans the whole list instead of reading its last entry, since appended or replaced entries need
// not be in id order. An empty list gives INT_MIN.
template <class Holders>
int largestId(const Holders& holders) {
    int largest = INT_MIN;
    for (const auto& holder : holders) {
        if (holder) largest = std::max(largest, holder->getId());
    }
    return largest;
}

// Stops at INT_MAX because incrementing past it would be signed overflow.
int nextId(int& lastId) {
    return lastId == INT_MAX ? lastId : ++lastId;
}

void addLinks(NaviAdjList& adjacency, const QJNaviRoad& road, bool fromStart, bool fromEnd) {
    if (fromStart) adjacency[road.getStartId()].push_back({road.getEndId(), road.getLength()});
    if (fromEnd) adjacency[road.getEndId()].push_back({road.getStartId(), road.getLength()});
}

// A link does not record its road, so parallel roads between the same two nodes all take the new
// cost. A node without links is left without an entry.
void setLinkCosts(NaviAdjList& adjacency, int fromId, int toId, double cost) {
    std::vector<NaviLink>* links = adjacency.find(fromId);
    if (!links) return;
    for (NaviLink& link : *links) {
        if (link.nodeId == toId) link.cost = cost;
    }
}

// A road of length 12 and rank 3 costs 36 by length times rank and 12 by length. For other modes
// the result, once stored as a float, rounds to 1e9 and so equals kNoRoadCost.
double matrixCost(const QJNaviRoad& road, QJRouteRoadCalcMode mode) {
    if (mode == QJRouteRoadCalcMode::kLengthTimesRank) return road.getLength() * road.getRank();
    return mode == QJRouteRoadCalcMode::kLength ? road.getLength() : kUnknownModeCost;
}

}  // namespace

QJNaviGraph::QJNaviGraph(NaviNodes nodeList, NaviRoads roadList, bool vertexLenEnabled)
    : QJNaviGraph(std::move(nodeList), std::move(roadList), {}, {}, vertexLenEnabled) {}

QJNaviGraph::QJNaviGraph(NaviNodes nodeList, NaviRoads roadList, NaviObstructs models, NaviObstructs extents,
                         bool vertexLenEnabled)
    : QJNaviGraph(std::move(nodeList), std::move(roadList), std::move(models), std::move(extents), {},
                  vertexLenEnabled) {}

QJNaviGraph::QJNaviGraph(NaviNodes nodeList, NaviRoads roadList, NaviObstructs models, NaviObstructs extents,
                         NaviZones zoneList, bool vertexLenEnabled)
    : nodes(sorted(std::move(nodeList), SortNodeByID)),
      roads(sorted(std::move(roadList), SortRoadByID)),
      obstructModels(std::move(models)),
      obstructExtents(std::move(extents)),
      zones(std::move(zoneList)),
      vertexLenEnabled_(vertexLenEnabled) {}

QJNaviGraph::QJNaviGraph(const std::vector<NaviRef<QJNaviExtentNode>>& regions, NaviRoads roadList,
                         bool vertexLenEnabled)
    : QJNaviGraph(asPlainNodes(regions), std::move(roadList), vertexLenEnabled) {}

QJNaviGraph::QJNaviGraph(const QJNaviGraph* other)
    : QJNaviGraph(copiesOf(other->nodes), copiesOf(other->roads), copiesOf(other->obstructModels),
                  copiesOf(other->obstructExtents), other->vertexLenEnabled_) {}

void QJNaviGraph::createNodeMap() {
    mapIds(nodes, nodeMap);
}

void QJNaviGraph::createRoadMap() {
    mapIds(roads, roadMap);
}

bool QJNaviGraph::calcIdxByNodeID(int id, int& index) const {
    return nodeMap.lookUp(id, index);
}

bool QJNaviGraph::calcIdxByRoadID(int id, int& index) const {
    return roadMap.lookUp(id, index);
}

void QJNaviGraph::calMaxNodeId() {
    baseNodeId_ = largestId(nodes);
}

void QJNaviGraph::calMaxRoadId() {
    baseRoadId_ = largestId(roads);
}

// Subtracts from INT_MAX instead of adding to the counter, which could overflow. With a base of
// INT_MAX - 2, two more ids fit and three do not.
bool QJNaviGraph::hasSpareIds(int nodeCount, int roadCount) const {
    return baseNodeId_ <= INT_MAX - nodeCount && baseRoadId_ <= INT_MAX - roadCount;
}

int QJNaviGraph::newNodeId() {
    return nextId(baseNodeId_);
}

int QJNaviGraph::newRoadId() {
    return nextId(baseRoadId_);
}

// Appending leaves the indices already in nodeMap valid. The negative id keeps the node out of the
// range of new ids that follow a non-negative base, and out of the cost matrix.
QJNaviNode* QJNaviGraph::newTempNode() {
    return nodes.emplace_back(makeNaviRef<QJNaviNode>(--tempNodeId_)).get();
}

void QJNaviGraph::makeUpAdjList(bool alsoReverse) {
    resetFor(adjList, nodes);
    for (const QJNaviRoad* road : pointersOf(roads)) linkRoad(*road);
    if (alsoReverse) makeUpReverseAdjList();
}

void QJNaviGraph::makeUpReverseAdjList() {
    resetFor(reverseAdjList, nodes);
    for (const QJNaviRoad* road : pointersOf(roads)) {
        // The two directions are swapped on purpose: a road open only from 3 to 7 is stored under
        // 7 as a link to 3.
        addLinks(reverseAdjList, *road, road->leadsBackward(), road->leadsForward());
    }
}

void QJNaviGraph::linkRoad(const QJNaviRoad& road) {
    addLinks(adjList, road, road.leadsForward(), road.leadsBackward());
}

// Only adjList is changed; reverseAdjList keeps its costs until it is rebuilt.
void QJNaviGraph::updateLinkCosts(const QJNaviRoad& road) {
    if (road.leadsForward()) setLinkCosts(adjList, road.getStartId(), road.getEndId(), road.getLength());
    if (road.leadsBackward()) setLinkCosts(adjList, road.getEndId(), road.getStartId(), road.getLength());
}

// The nodes are shared, so a mark set through one graph shows in the other. The roads are new
// objects owned by the result, which has no adjacency until makeUpAdjList is called on it.
NaviGraphRef QJNaviGraph::transpose() const {
    NaviRoads reversedRoads;
    for (const QJNaviRoad* road : pointersOf(roads)) {
        reversedRoads.push_back(std::make_unique<QJNaviRoad>(road->reversed()));
    }
    return makeNaviRef<QJNaviGraph>(nodes, std::move(reversedRoads), false);
}

// Nulls go first because erasing shifts the later entries, and the maps must record the final
// positions. Adjacency is not rebuilt here.
void QJNaviGraph::simplify() {
    dropNulls(roads);
    dropNulls(nodes);
    dropNulls(obstructModels);
    calMaxNodeId();
    calMaxRoadId();
    createNodeMap();
    createRoadMap();
}

NaviRoads QJNaviGraph::resetRoads(NaviRoads roadList, bool deleteOld) {
    // Clearing first destroys the old roads, so the exchange then hands back an empty list.
    if (deleteOld) roads.clear();
    return std::exchange(roads, std::move(roadList));
}

// Extents come before models because queryZoneByPoint returns the first zone that holds a point.
void QJNaviGraph::obstructsToZones() {
    zones.clear();
    for (const NaviObstructRef& extent : obstructExtents) zones.push_back(obstructToZone(extent.get()));
    for (const NaviObstructRef& model : obstructModels) zones.push_back(obstructToZone(model.get()));
}

void QJNaviGraph::reset() {
    for (QJNaviNode* node : pointersOf(nodes)) node->mark = false;
    resetVertexLen();
}

void QJNaviGraph::printNodeInfos() const {
    // Sorts a separate list of pointers, so the graph's own order and the indices in its maps stay
    // as they are.
    std::vector<QJNaviNode*> byId = pointersOf(nodes);
    std::stable_sort(byId.begin(), byId.end(), CompareNaviNode);
    for (const QJNaviNode* node : byId) {
        std::printf("%d | ", node->getId());
        for (const int roadId : node->getSegLinks()) std::printf("%d ", roadId);
        std::putchar('\n');
    }
}

void QJNaviGraph::printRoadInfos() const {
    std::vector<QJNaviRoad*> byId = pointersOf(roads);
    std::stable_sort(byId.begin(), byId.end(), CompareNaviRoad);
    for (const QJNaviRoad* road : byId) {
        std::printf("%d | %d %d \n", road->getId(), road->getStartId(), road->getEndId());
    }
}

void QJNaviGraph::lazyinitVertexLen() {
    if (!vertexLenEnabled_ || !vertexLen_.empty()) return;
    // The extra row and column make room for ids that count from 1: four nodes give a 5 by 5
    // matrix for ids 0 to 4. The size is fixed until releaseVertexLen empties the matrix.
    const size_t side = nodes.size() + 1;
    vertexLen_.assign(side, std::vector<float>(side, kNoRoadCost));
}

// Overwrites only the cells of roads whose two ends fit, so costs from an earlier call remain
// elsewhere unless resetVertexLen runs first. Of parallel roads, the last one listed sets the
// cell. With the matrix disabled it stays empty, no id fits and nothing is written.
void QJNaviGraph::initVertexLen(QJRouteRoadCalcMode mode) {
    lazyinitVertexLen();
    const auto fits = [this](int id) { return id >= 0 && static_cast<size_t>(id) < vertexLen_.size(); };
    for (const QJNaviRoad* road : pointersOf(roads)) {
        if (!fits(road->getStartId()) || !fits(road->getEndId())) continue;
        const auto cost = static_cast<float>(matrixCost(*road, mode));
        if (road->leadsForward()) vertexLen_[road->getStartId()][road->getEndId()] = cost;
        if (road->leadsBackward()) vertexLen_[road->getEndId()][road->getStartId()] = cost;
    }
}

void QJNaviGraph::resetVertexLen() {
    for (std::vector<float>& row : vertexLen_) std::fill(row.begin(), row.end(), kNoRoadCost);
}

void QJNaviGraph::releaseVertexLen() {
    vertexLen_.clear();
    // Clearing alone would keep the outer list's capacity; this asks for that memory back as well.
    vertexLen_.shrink_to_fit();
}

// A graph that still has references is left to its holders.
void ReleaseQJNaviGraph(QJNaviGraph* graph) {
    if (graph && graph->refCount() == 0) delete graph;
}
