/*
 * Adds nodes and roads to the zone graphs and takes the temporary ones out again, telling them
 * apart by their ids. A temporary split leaves the road in place and adds two halves beside it,
 * while a tree for that road records which piece covers which stretch. A joint that crosses a
 * recorded one is refused, but refused joints are added after all if the node would otherwise get
 * none. discardTemporaries undoes the temporary edits and resets the shared lists, which hold raw
 * pointers into the graphs.
 */
#include <algorithm>

#include "foundation/geometry/Segments.h"
#include "navigation/floor/QJNaviOneFloorDijkstra.h"

namespace {

constexpr double kSharedEndTolerance = 1e-6;
/// The temp type of the road that `joinTmpPointToNode` makes.
constexpr int kFreePointRoad = 1;

template <class Items, class Predicate>
void eraseIf(Items& items, Predicate predicate) {
    items.erase(std::remove_if(items.begin(), items.end(), predicate), items.end());
}

constexpr auto isTemporary = [](const auto& holder) { return isTemporaryId(holder->getId()); };

void removeTemporaryLinks(std::vector<NaviLink>& links) {
    eraseIf(links, [](const NaviLink& link) { return isTemporaryId(link.nodeId); });
}

void removeTemporaryLinks(NaviAdjList& adjacency) {
    // Collected first and erased after the walk, because erasing inside forEach would change the
    // container being walked.
    std::vector<int> temporaryIds;
    adjacency.forEach([&](int nodeId, std::vector<NaviLink>& links) {
        if (isTemporaryId(nodeId)) temporaryIds.push_back(nodeId);
        removeTemporaryLinks(links);
    });
    for (const int nodeId : temporaryIds) adjacency.erase(nodeId);
}

void removeTemporaryElements(QJNaviGraph& graph) {
    eraseIf(graph.nodes, isTemporary);
    eraseIf(graph.roads, isTemporary);
    // `nodeMap` stores positions in `nodes`, so it is out of date once entries are erased.
    graph.createNodeMap();
    graph.createRoadMap();
}

/// Puts a permanent node or road in front of the temporary ones.
template <class Holder>
auto* insertPermanent(std::vector<Holder>& holders, Holder holder) {
    // With two permanent holders and then a temporary one, the new holder goes to position 2.
    // base() points just behind the permanent one found, or to the front if there is none.
    const auto lastPermanent = std::find_if_not(holders.rbegin(), holders.rend(), isTemporary);
    return holders.insert(lastPermanent.base(), std::move(holder))->get();
}

QJNaviRoad* appendRoad(QJNaviGraph& graph, std::unique_ptr<QJNaviRoad> road) {
    graph.linkRoad(*road);
    return graph.roads.emplace_back(std::move(road)).get();
}

struct Halves {
    std::unique_ptr<QJNaviRoad> first;
    std::unique_ptr<QJNaviRoad> second;
};

/// The straight roads from the start of `road` to `node`, and on to its end. The halves of a closed road stay closed.
Halves splitAt(const QJNaviRoad& road, QJNaviNode& node, int firstId, int secondId) {
    Halves halves{
        std::make_unique<QJNaviRoad>(firstId, road.getStartId(), road.getStartPoint(), node.getId(), node.getPoint()),
        std::make_unique<QJNaviRoad>(secondId, node.getId(), node.getPoint(), road.getEndId(), road.getEndPoint())};
    for (QJNaviRoad* half : {halves.first.get(), halves.second.get()}) {
        half->setEntry(road.getEntry());
        if (road.getLength() == QJNaviRoad::kBlockedLength) half->setLength(QJNaviRoad::kBlockedLength);
    }
    node.setSegLinks({firstId, secondId});
    return halves;
}

}  // namespace

// Temporary nodes and roads are added through here, so that discardTemporaries knows which graphs
// to visit.
QJNaviGraph& QJNaviOneFloorDijkstra::graphToEdit(int zoneId) {
    QJNaviGraph& graph = graphOf(zoneId);
    editedGraphs_.insert(&graph);
    return graph;
}

QJNaviNode* QJNaviOneFloorDijkstra::insertTempIsolatedNode(int zoneId, const Vec2d& point) {
    QJNaviGraph& graph = graphToEdit(zoneId);
    const int id = newTmpId();
    // The position is read before the append: with 40 nodes in the list, the new one lands at 40.
    graph.nodeMap[id] = static_cast<int>(graph.nodes.size());
    return graph.nodes.emplace_back(makeNaviRef<QJNaviNode>(id, point)).get();
}

// Finds the unsplit piece of `road` that covers `point`, or starts a tree for a road not split
// yet. If a road from 0 to 10 was split at 4, a point at 7 is outside the left half, so the walk
// goes right, to the piece from 4 to 10.
TempRoadBiTree& QJNaviOneFloorDijkstra::pieceCovering(const QJNaviRoad* road, const Vec2d& point) {
    const auto tree = std::find_if(tmpRoadTrees_.begin(), tmpRoadTrees_.end(),
                                   [road](const auto& root) { return root->road == road; });
    if (tree == tmpRoadTrees_.end()) return *tmpRoadTrees_.emplace_back(std::make_unique<TempRoadBiTree>(road));

    TempRoadBiTree* piece = tree->get();
    while (piece->left) {
        const QJNaviRoad& left = *piece->left->road;
        piece = (inRect(left.getStartPoint(), left.getEndPoint(), point) ? piece->left : piece->right).get();
    }
    return *piece;
}

QJNaviNode* QJNaviOneFloorDijkstra::insertTempNodeToRoad(int zoneId, const Vec2d& point, const QJNaviRoad* road) {
    TempRoadBiTree& piece = pieceCovering(road, point);
    QJNaviNode* node = insertTempIsolatedNode(zoneId, point);
    // Drawn separately, because the order of two newTmpId calls in one argument list would be
    // unspecified.
    const int firstId = newTmpId();
    Halves halves = splitAt(*piece.road, *node, firstId, newTmpId());

    QJNaviGraph& graph = graphToEdit(zoneId);
    piece.left = std::make_unique<TempRoadBiTree>(appendRoad(graph, std::move(halves.first)));
    piece.right = std::make_unique<TempRoadBiTree>(appendRoad(graph, std::move(halves.second)));
    tmpRoads_.insert(tmpRoads_.end(), {piece.left->road, piece.right->road});
    return node;
}

QJNaviNode* QJNaviOneFloorDijkstra::insertNodeToRoad(int zoneId, const Vec2d& point, const QJNaviRoad* road,
                                                     bool temporary) {
    return temporary ? insertTempNodeToRoad(zoneId, point, road) : insertPermanentNodeToRoad(zoneId, point, *road);
}

QJNaviNode* QJNaviOneFloorDijkstra::insertPermanentNodeToRoad(int zoneId, const Vec2d& point, const QJNaviRoad& road) {
    // One node and two roads are needed. Without spare ids the graph stays untouched.
    if (!naviGraph_->hasSpareIds(1, 2)) return nullptr;
    QJNaviGraph& graph = graphToEdit(zoneId);
    QJNaviNode* node = insertPermanent(graph.nodes, makeNaviRef<QJNaviNode>(generateNodeID(), point));
    // The insertion moved the temporary nodes one place on, so their old positions no longer hold.
    graph.createNodeMap();

    const int firstId = generateRoadID();
    Halves halves = splitAt(road, *node, firstId, generateRoadID());
    graph.linkRoad(*insertPermanent(graph.roads, std::move(halves.first)));
    graph.linkRoad(*insertPermanent(graph.roads, std::move(halves.second)));
    indexes_.erase(&graph);
    return node;
}

// Returns null if a recorded joint is in the way. Joints from the same node meet at `from`, which
// doesn't count, but a crossing at `to` does, so a second joint to one target can be refused.
QJNaviRoad* QJNaviOneFloorDijkstra::joinTwoNodes(int zoneId, const QJNaviNode* from, const QJNaviNode* to,
                                                 NaviSegEntry entry, bool temporary, bool record) {
    const auto isInTheWay = [&](const QJNaviRoad* joint) {
        Vec2d crossing;
        return calcCrossPoint(joint->getStartPoint(), joint->getEndPoint(), from->getPoint(), to->getPoint(),
                              crossing) &&
               DistanceofTwoPts(crossing, from->getPoint()) > kSharedEndTolerance;
    };
    if (std::any_of(tmpJoinRoads_.begin(), tmpJoinRoads_.end(), isInTheWay)) return nullptr;
    return addJoint(zoneId, from, to, entry, temporary, record);
}

// Makes the joint without a crossing test. A temporary joint always comes back, while a permanent
// one needs a spare road id and is null without it.
QJNaviRoad* QJNaviOneFloorDijkstra::addJoint(int zoneId, const QJNaviNode* from, const QJNaviNode* to,
                                             NaviSegEntry entry, bool temporary, bool record) {
    if (!temporary && !naviGraph_->hasSpareIds(0, 1)) return nullptr;

    auto road = std::make_unique<QJNaviRoad>(temporary ? newTmpId() : generateRoadID(), from->getId(), from->getPoint(),
                                             to->getId(), to->getPoint());
    road->setEntry(entry);
    // The pointer stays valid, because moving the unique_ptr below doesn't move the road.
    if (record) tmpJoinRoads_.push_back(road.get());

    QJNaviGraph& graph = graphToEdit(zoneId);
    if (!temporary) indexes_.erase(&graph);
    return appendRoad(graph, std::move(road));
}

// This road isn't tested for crossings, nor recorded in `tmpJoinRoads_`, so it doesn't block later
// joints.
QJNaviNode* QJNaviOneFloorDijkstra::joinTmpPointToNode(int zoneId, const Vec2d& point, const QJNaviNode* node) {
    QJNaviNode* freeNode = insertTempIsolatedNode(zoneId, point);
    auto road = std::make_unique<QJNaviRoad>(newTmpId(), freeNode->getId(), point, node->getId(), node->getPoint());
    road->setTempType(kFreePointRoad);
    appendRoad(graphToEdit(zoneId), std::move(road));
    return freeNode;
}

// The road is split first and stays split even if the joint is refused.
void QJNaviOneFloorDijkstra::joinOnRoad(int zoneId, const QJNaviNode& node, const Vec2d& point,
                                        const QJNaviRoad* road) {
    joinTwoNodes(zoneId, &node, insertTempNodeToRoad(zoneId, point, road), NaviSegEntry::kBothWays, true, true);
}

void QJNaviOneFloorDijkstra::tryJoin(int zoneId, const QJNaviNode& node, const QJNaviNode& target,
                                     FreeNodeJoins& joins) {
    if (joinTwoNodes(zoneId, &node, &target, NaviSegEntry::kBothWays, true, true)) {
        joins.anyMade = true;
    } else {
        joins.refused.push_back(&target);
    }
}

// Keeps a node from ending up without a joint: if none was made, all refused ones are added
// despite the crossings.
void QJNaviOneFloorDijkstra::insistOnRefusedJoins(int zoneId, const QJNaviNode& node, const FreeNodeJoins& joins) {
    if (joins.anyMade) return;
    for (const QJNaviNode* target : joins.refused) addJoint(zoneId, &node, target, NaviSegEntry::kBothWays, true, true);
}

void QJNaviOneFloorDijkstra::insertToUnattachedTempRoads(int zoneId, const QJNaviNode* node) {
    // A copy, because each joint on a half appends new halves to `tmpRoads_`, which could
    // invalidate the loop's iterators.
    const std::vector<const QJNaviRoad*> halvesSoFar = tmpRoads_;
    for (const QJNaviRoad* half : halvesSoFar) {
        Vec2d foot;
        if (calc_foot_of_upright(node->getPoint(), half->getStartPoint(), half->getEndPoint(), foot) &&
            isTwoPointsConnectedDirectly(node->getPoint(), foot, nullptr)) {
            joinOnRoad(zoneId, *node, foot, half);
        }
    }
}

void QJNaviOneFloorDijkstra::discardTemporaries() {
    for (QJNaviGraph* graph : editedGraphs_) {
        removeTemporaryElements(*graph);
        removeTemporaryLinks(graph->adjList);
    }
    editedGraphs_.clear();
    // These lists may point to roads destroyed in the loop above, so they must be emptied with
    // them.
    tmpRoads_.clear();
    tmpJoinRoads_.clear();
    tmpRoadTrees_.clear();
    // Ids can start over, since the temporary nodes and roads that used them are gone from the
    // edited graphs.
    nextTmpId_ = kFirstTmpId;
}

// Leaves the adjacency lists alone; clr_tmp_adjList handles those.
void QJNaviOneFloorDijkstra::clr_tmp_pts_segs(int zoneId) {
    if (QJNaviGraph* graph = getZoneIDGraph(zoneId)) removeTemporaryElements(*graph);
}

void QJNaviOneFloorDijkstra::clear_tmp_adjList_map(const Searches& searches) {
    for (const auto& [zoneId, search] : searches) removeTemporaryLinks(search->graph()->adjList);
}

void QJNaviOneFloorDijkstra::clr_tmp_adjList() {
    clear_tmp_adjList_map(zoneDijkstras_);
    clear_tmp_adjList_map(obsZoneDijkstras_);
}

// Drops the node's links to temporary nodes. True means that no link is left and the caller can
// erase the entry.
bool deleteTmpConnectionEntirely(NaviAdjList& adjacency, int nodeId) {
    std::vector<NaviLink>& links = adjacency[nodeId];
    removeTemporaryLinks(links);
    if (links.empty()) links.shrink_to_fit();
    return links.empty();
}

void removeConnection(NaviAdjList& adjacency, int nodeId) {
    // Moved out first, because the loop changes the adjacency entries. Each neighbour loses all
    // its links to temporary nodes, not just one to `nodeId`.
    const std::vector<NaviLink> links = std::move(adjacency[nodeId]);
    for (const NaviLink& link : links) {
        if (deleteTmpConnectionEntirely(adjacency, link.nodeId)) adjacency.erase(link.nodeId);
    }
    adjacency.erase(nodeId);
}
