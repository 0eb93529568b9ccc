/*
 * Answers questions about a graph by scanning its lists: which zone, region or obstruct holds a
 * point, which entrance, lift or road suits it best, and whether two nodes are connected. Ranked
 * queries give each accepted node a number through rankNodes, sort ascending and read from the
 * front, so the meaning of "nearest" lies in the key that is passed in. Region limits come from
 * comparing queryContainExtentId for two points. The queries do not change the graph, and the
 * pointers they return still belong to it. Only isConnect depends on a map, roadMap, being
 * current.
 */
#include <algorithm>
#include <cfloat>

#include "foundation/geometry/Segments.h"
#include "navigation/graph/QJNaviGraph.h"
#include "navigation/graph/QJNaviObstruction.h"

namespace {

/// Points in this region are not bound to it.
constexpr int kWildcardExtent = 0;
constexpr double kLargestArea = 1e100;
// The bonuses are subtracted from a distance, so they are in the same unit as the coordinates.
constexpr double kElevatorBonus = 8;
constexpr double kEscalatorBonus = 15;

/// The nodes that `accepts` takes, by ascending `key`.
template <class Filter, class Key>
std::vector<NodeDistance> rankNodes(const NaviNodes& nodes, Filter accepts, Key key) {
    std::vector<NodeDistance> ranked;
    for (const NaviNodeRef& node : nodes) {
        if (node && accepts(*node)) ranked.push_back({key(*node), node.get()});
    }
    // The stable sort keeps nodes with equal keys in list order, which makes ties repeatable.
    std::stable_sort(ranked.begin(), ranked.end(), NodeDistanceFunc);
    return ranked;
}

auto distanceFrom(const Vec2d& p) {
    return [p](const QJNaviNode& node) { return DistanceofTwoPts(p, node.getPoint()); };
}

auto entrancesOf(QJEntranceNodeType type) {
    return [type](const QJNaviNode& node) { return servesAs(node.getEntranceType(), type); };
}

bool isLift(const QJNaviNode& node) {
    return node.getNodeType() == QJNaviNodeType::kLift;
}

// Unlike rankNodes, this dereferences each holder without a check, so the list must be free of
// nulls.
template <class Filter>
bool appendNodes(const NaviNodes& nodes, Filter accepts, std::vector<QJNaviNode*>& out) {
    for (const NaviNodeRef& node : nodes) {
        if (accepts(*node)) out.push_back(node.get());
    }
    return !out.empty();
}

// Leaves the output untouched when nothing matches. The list must hold no nulls up to the first
// match.
template <class Filter>
bool findNode(const NaviNodes& nodes, Filter accepts, QJNaviNode** out) {
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [&](const NaviNodeRef& node) { return accepts(*node); });
    if (found != nodes.end()) *out = found->get();
    return found != nodes.end();
}

double bonusOf(QJNaviLiftType type) {
    if (type == QJNaviLiftType::kElevator) return kElevatorBonus;
    return type == QJNaviLiftType::kEscalator ? kEscalatorBonus : 0;
}

// Ranks by distance minus bonus. An elevator 20 away scores 12 and an escalator 26 away scores 11,
// so the escalator wins although it is farther. Scores can be negative close to a lift.
template <class Filter>
bool findBestLift(const NaviNodes& nodes, const Vec2d& p, Filter accepts, QJNaviNode** out) {
    const std::vector<NodeDistance> ranked = rankNodes(nodes, accepts, [&](const QJNaviNode& node) {
        return DistanceofTwoPts(p, node.getPoint()) - bonusOf(node.getLiftType());
    });
    // Written as a negated comparison so that a NaN score is refused along with one that is too
    // large.
    if (ranked.empty() || !(ranked.front().distance < FLT_MAX)) return false;
    *out = ranked.front().node;
    return true;
}

// Scans all accepted roads for the one closest to the point, then picks the end of that road
// nearer to the foot. For a road from (0, 0) to (10, 0) and the point (3, 4), the foot is (3, 0)
// at distance 4, and the start is chosen because 3 is less than 7.
template <class Filter>
bool findNearestRoad(const QJNaviGraph& graph, const Vec2d& p, Filter accepts, QJNaviRoad** road, QJNaviNode** node,
                     Vec2d& foot) {
    double best = FLT_MAX;
    for (const auto& candidate : graph.roads) {
        if (!candidate || !accepts(*candidate)) continue;
        Vec2d nearest;
        const double distance = pt_distance_to_line(p, candidate->getStartPoint(), candidate->getEndPoint(), nearest);
        // The strict comparison keeps the first of equally near roads, and the foot is written
        // only together with its road.
        if (distance < best) {
            best = distance;
            *road = candidate.get();
            foot = nearest;
        }
    }
    // The caller's pointer doubles as the found flag, which is why it has to be null on entry; an
    // old value would pass for a result.
    if (!*road) return false;

    const QJNaviRoad& found = **road;
    // The start wins when both ends are equally far from the foot.
    const bool startIsNearer =
        DistanceofTwoPts(foot, found.getStartPoint()) <= DistanceofTwoPts(foot, found.getEndPoint());
    const int endId = startIsNearer ? found.getStartId() : found.getEndId();
    const auto isThatEnd = [endId](const QJNaviNode& candidate) { return candidate.getId() == endId; };
    // The road decides the answer: if no listed node has this id, the node output stays as it was
    // and the result is still true.
    findNode(graph.nodes, isThatEnd, node);
    return true;
}

/// Of `smallest` and those of `obstructs` that `accepts` takes, the first with the least area.
template <class Filter>
QJNaviObstruct* smallestOf(QJNaviObstruct* smallest, const NaviObstructs& obstructs, Filter accepts) {
    for (const NaviObstructRef& obstruct : obstructs) {
        // The strict comparison lets the earlier candidate win on equal areas. Without a candidate
        // so far, kLargestArea is the limit to beat.
        if (obstruct && accepts(*obstruct) && obstruct->getArea() < (smallest ? smallest->getArea() : kLargestArea)) {
            smallest = obstruct.get();
        }
    }
    return smallest;
}

}  // namespace

// A strict less-than, as the sort requires; equal distances count as equivalent.
bool NodeDistanceFunc(const NodeDistance& a, const NodeDistance& b) {
    return a.distance < b.distance;
}

QJNaviZone* QJNaviGraph::getZone(int id) const {
    for (const auto& zone : zones) {
        if (zone && zone->getId() == id) return zone.get();
    }
    return nullptr;
}

QJNaviZone* QJNaviGraph::queryZoneByPoint(const Vec2d& p) const {
    for (const auto& zone : zones) {
        if (zone->holds(p)) return zone.get();
    }
    return nullptr;
}

// The border counts as inside, so a point on the edge shared by two extents belongs to the one
// listed first.
int QJNaviGraph::queryContainExtentId(const Vec2d& p) const {
    for (const NaviObstructRef& extent : obstructExtents) {
        if (extent->contain(p) != kOutsideRing) return extent->getId();
    }
    return kNoExtent;
}

// Works because a point outside all extents yields kNoExtent, which equals itself.
bool QJNaviGraph::inSameExtent(const Vec2d& a, const Vec2d& b) const {
    return queryContainExtentId(a) == queryContainExtentId(b);
}

QJNaviObstruct* QJNaviGraph::findObstruct(const Vec2d& p, double& area) const {
    const auto holdsPoint = [&](const QJNaviObstruct& obstruct) { return obstruct.contain(p) != kOutsideRing; };
    // The best extent is passed on as the one to beat, so a model of area 20 inside an extent of
    // area 500 is returned, while a model of the same area as the extent is not.
    QJNaviObstruct* found = smallestOf(smallestOf(nullptr, obstructExtents, holdsPoint), obstructModels, holdsPoint);
    area = found ? found->getArea() : 0;
    return found;
}

QJNaviObstruct* QJNaviGraph::findModel(const Vec2d& p, double& area) const {
    // A point on a model's border does not count here, unlike in findObstruct.
    const auto holdsPoint = [&](const QJNaviObstruct& model) { return model.contain(p) == kInsideRing; };
    QJNaviObstruct* found = smallestOf(nullptr, obstructModels, holdsPoint);
    area = found ? found->getArea() : 0;
    return found;
}

int8_t QJNaviGraph::obstructOperation(Vec2d& a, Vec2d& b) const {
    uint8_t sum = 0;
    // Adding in an unsigned byte makes the wrapping well defined: two answers of -1 give 254,
    // which is handed back as -2. The models share the same two points, so a change that one makes
    // to them is seen by the next.
    for (const NaviObstructRef& model : obstructModels) sum = static_cast<uint8_t>(sum + model->block(a, b));
    return static_cast<int8_t>(sum);
}

void QJNaviGraph::queryRoadsByObstruction(const QJNaviObstruction* obstruction, std::vector<ObstructRoad>& out) const {
    // Without an obstruction the output keeps its old contents; otherwise it is replaced.
    if (!obstruction) return;
    out.clear();
    std::vector<Vec2d> crossings;
    for (size_t i = 0; i < roads.size(); ++i) {
        QJNaviRoad* road = roads[i].get();
        // Testing the start alone is enough for a covered road: with no crossing, both ends lie on
        // the same side of the outline.
        if (obstruction->calcSegmentCross(road->getStartPoint(), road->getEndPoint(), crossings) ||
            obstruction->isContainPoint(road->getStartPoint())) {
            // The index is the road's position in the list, so it holds only until that list is
            // edited.
            out.push_back({road, crossings, static_cast<int>(i)});
        }
    }
}

bool QJNaviGraph::queryEntranceNodesByPoint(const Vec2d& p, QJEntranceNodeType type,
                                            std::vector<QJNaviNode*>& out) const {
    const std::vector<NodeDistance> ranked = rankNodes(nodes, entrancesOf(type), distanceFrom(p));
    if (!hasNetwork() || ranked.empty()) return false;
    out.clear();
    for (const NodeDistance& entrance : ranked) out.push_back(entrance.node);
    return true;
}

bool QJNaviGraph::queryEntranceCoordByPoint(const Vec2d& p, QJEntranceNodeType type, Vec2d& out) const {
    std::vector<QJNaviNode*> entrances;
    if (!queryEntranceNodesByPoint(p, type, entrances)) return false;
    out = entrances.front()->getPoint();
    return true;
}

// Ranks entrances by the dot product of the travel vector with the offset from its start, so
// sideways distance does not count. Going from (0, 0) to (10, 0), entrances at x = -2, 3 and 7 get
// the keys -20, 30 and 70, and the one at x = 3 is chosen.
bool QJNaviGraph::queryEntranceCoordByDirect(const Vec2d& from, const Vec2d& to, QJEntranceNodeType type,
                                             Vec2d& out) const {
    const std::vector<NodeDistance> ranked = rankNodes(
        nodes, entrancesOf(type), [&](const QJNaviNode& node) { return dotP(to - from, node.getPoint() - from); });
    if (!hasNetwork() || ranked.empty()) return false;
    const auto isAhead = [](const NodeDistance& entrance) { return entrance.distance > 0; };
    // Stopping one short of the end makes the last entry the fallback. With keys -50 and -20 none
    // is ahead, and the search returns -20, the least behind. A single entrance is returned
    // whatever its key.
    out = std::find_if(ranked.begin(), ranked.end() - 1, isAhead)->node->getPoint();
    return true;
}

// Only a road's start is tested against the region, so the road may end in another one. A point
// outside all extents matches roads that start outside them too.
bool QJNaviGraph::queryNearestSameExtentElementByPoint(const Vec2d& p, QJNaviRoad** road, QJNaviNode** node,
                                                       Vec2d& foot) const {
    const int region = queryContainExtentId(p);
    const auto accepts = [&](const QJNaviRoad& candidate) {
        return candidate.getEntry() != NaviSegEntry::kClosed &&
               queryContainExtentId(candidate.getStartPoint()) == region;
    };
    return hasNetwork() && region != kWildcardExtent && findNearestRoad(*this, p, accepts, road, node, foot);
}

// One-way roads are left out as well as closed ones, so the road found can be travelled towards
// either end.
bool QJNaviGraph::queryNearestSameExtentElementByPoint_processForbid(const Vec2d& p, QJNaviRoad** road,
                                                                     QJNaviNode** node, Vec2d& foot) const {
    const int region = queryContainExtentId(p);
    const auto accepts = [&](const QJNaviRoad& candidate) {
        return candidate.getEntry() == NaviSegEntry::kBothWays &&
               (region == kWildcardExtent || queryContainExtentId(candidate.getStartPoint()) == region);
    };
    return hasNetwork() && findNearestRoad(*this, p, accepts, road, node, foot);
}

bool QJNaviGraph::querySameExtentLiftNodesByPoint(const Vec2d& p, int floorId, std::vector<QJNaviNode*>& lifts,
                                                  std::vector<float>& distances) const {
    const int region = queryContainExtentId(p);
    const auto accepts = [&](const QJNaviNode& node) {
        // The floor test comes first because it is cheaper than searching the extents for the
        // node's region.
        return node.contansFloor(floorId) &&
               (region == kWildcardExtent || queryContainExtentId(node.getPoint()) == region);
    };
    const std::vector<NodeDistance> ranked = rankNodes(nodes, accepts, distanceFrom(p));
    if (!hasNetwork() || ranked.empty()) return false;

    // Both outputs are replaced together and stay parallel: the distance at an index belongs to
    // the lift at that index.
    lifts.clear();
    distances.clear();
    for (const NodeDistance& lift : ranked) {
        lifts.push_back(lift.node);
        distances.push_back(static_cast<float>(lift.distance));
    }
    return true;
}

// Regions play no part here, so a lift in another region can win.
bool QJNaviGraph::queryNearestLiftNodeByPoint(const Vec2d& p, int floorId, QJNaviNode** out) const {
    const auto accepts = [floorId](const QJNaviNode& node) { return node.contansFloor(floorId); };
    return hasNetwork() && findBestLift(nodes, p, accepts, out);
}

// The region must not be null; it is dereferenced for each node that serves the floor. A lift on
// its border is accepted.
bool QJNaviGraph::queryNearestLiftNodeByPointAndObstructExtent(const Vec2d& p, int floorId,
                                                               const QJNaviObstruct* region, QJNaviNode** out) const {
    const auto accepts = [&](const QJNaviNode& node) {
        return node.contansFloor(floorId) && region->contain(node.getPoint()) != kOutsideRing;
    };
    return hasNetwork() && findBestLift(nodes, p, accepts, out);
}

bool QJNaviGraph::queryLiftNodeByID(int liftId, QJNaviNode** out) const {
    const auto accepts = [liftId](const QJNaviNode& node) {
        // Both sides go through liftKeyOf, so flags that differ but share a key match.
        return isLift(node) && liftKeyOf(node.getLiftFlag()) == liftKeyOf(liftId);
    };
    return hasNetwork() && findNode(nodes, accepts, out);
}

bool QJNaviGraph::queryLiftNodes(std::vector<QJNaviNode*>& out) const {
    return hasNetwork() && appendNodes(nodes, isLift, out);
}

bool QJNaviGraph::queryLiftNodeByType(QJNaviLiftType type, std::vector<QJNaviNode*>& out) const {
    // Compares the lift type alone, without requiring the node type to be kLift as queryLiftNodes
    // does.
    const auto accepts = [type](const QJNaviNode& node) { return node.getLiftType() == type; };
    return !nodes.empty() && appendNodes(nodes, accepts, out);
}

// Fills two parallel lists, one entry for each road that can be taken from the node. For a two-way
// road 5 from node 1 to node 2, asking about node 2 gives neighbour 1 and road 5. Parallel roads
// repeat the neighbour. Each call scans all roads.
void QJNaviGraph::getAdjNodes(int nodeId, std::vector<int>& adjacent, std::vector<int>& roadIds) const {
    adjacent.clear();
    roadIds.clear();
    for (const auto& road : roads) {
        const bool leavesForward = road->leadsForward() && road->getStartId() == nodeId;
        if (!leavesForward && !(road->leadsBackward() && road->getEndId() == nodeId)) continue;
        adjacent.push_back(leavesForward ? road->getEndId() : road->getStartId());
        roadIds.push_back(road->getId());
    }
}

// Searches depth first with an explicit stack, so long chains of roads cannot exhaust the call
// stack. A node counts as connected to itself even if the graph does not list it.
bool QJNaviGraph::isConnect(int fromId, int toId) const {
    if (fromId == toId) return true;

    // Marks roads instead of nodes. Each road can add its far node only once, which ends the
    // search even when the roads form loops.
    std::vector<bool> travelled(roads.size());
    std::vector<int> pending{fromId};
    std::vector<int> adjacent;
    std::vector<int> roadIds;
    while (!pending.empty()) {
        getAdjNodes(pending.back(), adjacent, roadIds);
        pending.pop_back();
        for (size_t i = 0; i < adjacent.size(); ++i) {
            if (adjacent[i] == toId) return true;
            int index = 0;
            // A road id that the map does not know ends the whole search with false, and the range
            // test keeps an outdated index from reaching past the marks.
            if (!calcIdxByRoadID(roadIds[i], index) || static_cast<size_t>(index) >= roads.size()) return false;
            if (!travelled[index]) pending.push_back(adjacent[i]);
            travelled[index] = true;
        }
    }
    return false;
}
