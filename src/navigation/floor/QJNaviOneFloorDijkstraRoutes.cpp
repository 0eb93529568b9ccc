/*
 * Runs a route query on one floor and keeps the resulting nodes in `routeNodes_`. A query first
 * fixes both zones and the mode, then sets the two end nodes, attaches the free ones to roads or
 * doors, and searches. Ends in the same zone need a single search; otherwise up to three legs are
 * joined through zone doors. A route can also be set directly from points, without a search.
 */
#include <cfloat>

#include "foundation/geometry/Segments.h"
#include "navigation/floor/QJNaviOneFloorDijkstra.h"

using Code = QJRouteCalcType;

// Comes first in each query, because the zones choose the graph for the temporary nodes and
// searchLeg later reads the mode.
void QJNaviOneFloorDijkstra::beginQuery(const Vec2d& from, const Vec2d& to, QJRouteRoadCalcMode mode) {
    startZoneId_ = calcZoneIdByCoord(from);
    endZoneId_ = calcZoneIdByCoord(to);
    roadCalcMode_ = mode;
}

QJNaviOneFloorDijkstra::Attachment QJNaviOneFloorDijkstra::attachStart() {
    return attachFreeNode(startZoneId_, *startNode_, startNode_->getPoint(), startModel.get(),
                          QJEntranceNodeType::kExit);
}

// Expected distances are measured to the start node, so `startNode_` has to be set before this
// runs.
QJNaviOneFloorDijkstra::Attachment QJNaviOneFloorDijkstra::attachEnd() {
    return attachFreeNode(endZoneId_, *endNode_, startNode_->getPoint(), endModel.get(), QJEntranceNodeType::kEntrance);
}

Code QJNaviOneFloorDijkstra::routeCalculate(const Vec2d& from, const Vec2d& to, QJRouteRoadCalcMode mode) {
    beginQuery(from, to, mode);
    startNode_.reset(insertTempIsolatedNode(startZoneId_, from));
    endNode_.reset(insertTempIsolatedNode(endZoneId_, to));
    // The start is attached first, so its joints are in place when those of the end are checked
    // for crossings.
    if (attachStart() != Attachment::kAttached) return Code::kStartNotAttached;
    if (attachEnd() != Attachment::kAttached) return Code::kEndNotAttached;
    return executeRouteCalculation();
}

// With one end at a node, a free end that has nothing in sight is left for the search to fail on.
Code QJNaviOneFloorDijkstra::routeCalculate(const Vec2d& from, QJNaviNode* to, QJRouteRoadCalcMode mode) {
    beginQuery(from, to->getPoint(), mode);
    startNode_.reset(insertTempIsolatedNode(startZoneId_, from));
    endNode_.reset(to);
    return attachStart() == Attachment::kFailed ? Code::kStartNotAttached : executeRouteCalculation();
}

Code QJNaviOneFloorDijkstra::routeCalculate(QJNaviNode* from, const Vec2d& to, QJRouteRoadCalcMode mode) {
    beginQuery(from->getPoint(), to, mode);
    startNode_.reset(from);
    endNode_.reset(insertTempIsolatedNode(endZoneId_, to));
    return attachEnd() == Attachment::kFailed ? Code::kEndNotAttached : executeRouteCalculation();
}

Code QJNaviOneFloorDijkstra::routeCalculate(QJNaviNode* from, QJNaviNode* to, QJRouteRoadCalcMode mode) {
    beginQuery(from->getPoint(), to->getPoint(), mode);
    startNode_.reset(from);
    endNode_.reset(to);
    return executeRouteCalculation();
}

Code QJNaviOneFloorDijkstra::executeRouteCalculation() {
    if (!startNode_ || !endNode_) return Code::kNodeNotInGraph;
    openModelAround(*startNode_, startZoneId_);
    openModelAround(*endNode_, endZoneId_);
    // A failed search leaves this list empty, since both branches below fill it only on success.
    routeNodes_.clear();
    if (startZoneId_ != endZoneId_) return searchThroughDoors();

    const Code code = searchLeg(startZoneId_, startNode_.get(), endNode_.get(), routeNodes_);
    if (code != Code::kSuccess) printGraphData(&graphOf(startZoneId_));
    return code;
}

void QJNaviOneFloorDijkstra::openModelAround(const QJNaviNode& node, int zoneId) {
    QJNaviObstruct* model = nullptr;
    if (!isPointInPNTModel(node.getPoint(), model)) return;
    switchVariableHinderTo(zoneId, model, QJVariableRoadHinder::kOpen);
    openedModels_.emplace_back(&graphOf(zoneId), model);
}

// A missing door is an end that is in no graph.
Code QJNaviOneFloorDijkstra::searchLeg(int zoneId, const QJNaviNode* from, const QJNaviNode* to, NaviNodes& leg) {
    QJNaviDijkstra& search = searchOf(zoneId);
    const Code code = search.routeCalculate(from, to, roadCalcMode_);
    if (code != Code::kSuccess) return code;

    std::vector<QJNaviNode*> backwards;
    search.getRouteCalculateResult(backwards);
    // The search lists the route from its end, so it is appended in reverse. On failure nothing is
    // added to `leg`.
    for (auto node = backwards.rbegin(); node != backwards.rend(); ++node) leg.emplace_back(*node);
    return code;
}

// Goes from the start to its zone's exit door, over the rest of the floor, and from the entrance
// door to the end. The last leg is searched before the middle one but kept apart, as it must be
// appended after it. An end on the rest of the floor has no leg of its own and serves directly as
// an end of the middle leg.
Code QJNaviOneFloorDijkstra::searchThroughDoors() {
    NaviNodes route;
    const QJNaviNode* exit = startNode_.get();
    if (startZoneId_ != QJNaviZone::kRestOfFloor) {
        exit = findNearZoneDoor(startNode_->getPoint(), startZoneId_, QJEntranceNodeType::kExit);
        const Code code = searchLeg(startZoneId_, startNode_.get(), exit, route);
        if (code != Code::kSuccess) return code;
    }

    NaviNodes lastLeg;
    const QJNaviNode* entrance = endNode_.get();
    if (endZoneId_ != QJNaviZone::kRestOfFloor) {
        entrance = findNearZoneDoor(endNode_->getPoint(), endZoneId_, QJEntranceNodeType::kEntrance);
        const Code code = searchLeg(endZoneId_, entrance, endNode_.get(), lastLeg);
        if (code != Code::kSuccess) return code;
    }

    const Code code = searchLeg(QJNaviZone::kRestOfFloor, exit, entrance, route);
    if (code != Code::kSuccess) return code;
    route.insert(route.end(), lastLeg.begin(), lastLeg.end());
    routeNodes_ = std::move(route);
    return code;
}

// Picks the door nearest in a straight line that serves `type`. An unknown zone or a lack of
// suitable doors gives null, which searchLeg passes on to the search.
QJNaviNode* QJNaviOneFloorDijkstra::findNearZoneDoor(const Vec2d& point, int zoneId, QJEntranceNodeType type) const {
    const QJNaviZone* zone = getZoneById(zoneId);
    if (!zone) return nullptr;
    const QJNaviGraph& graph = graphOf(zoneId);
    double area = 0;
    const QJNaviObstruct* ownModel = graph.findModel(point, area);

    QJNaviNode* nearest = nullptr;
    double nearestDistance = FLT_MAX;
    for (QJNaviNode* door : zone->doorNodes) {
        const double distance = DistanceofTwoPts(door->getPoint(), point);
        if (!servesAs(door->getEntranceType(), type) || !(distance < nearestDistance)) continue;
        const QJNaviObstruct* doorModel = indexOf(graph).modelOfDoor(door->getPoint());
        // A door of an enter-only model is no way through for a point outside that model, but
        // stays usable for a point within it.
        if (doorModel && doorModel != ownModel && doorModel->getPass() == QJNaviPass::kEnterOnly) continue;
        nearest = door;
        nearestDistance = distance;
    }
    return nearest;
}

bool QJNaviOneFloorDijkstra::assigneRoute(const std::vector<Vec2d>& points) {
    if (points.empty()) return false;
    routeNodes_.clear();
    // Each point gets a node in its own zone, and the nodes aren't joined to any road.
    for (const Vec2d& point : points) routeNodes_.emplace_back(insertTempIsolatedNode(calcZoneIdByCoord(point), point));
    return true;
}

bool QJNaviOneFloorDijkstra::getRouteCalculateResult(NaviNodes& out) const {
    if (routeNodes_.empty()) return false;
    out.clear();
    // Builds new nodes, so that the caller's list doesn't hold the graph's own.
    for (const NaviNodeRef& node : routeNodes_) out.push_back(makeNaviRef<QJNaviNode>(node.get()));
    return true;
}
