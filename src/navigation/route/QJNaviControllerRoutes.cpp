/*
 * Finds the legs of a route, one per region visited, and collects them in `floorRoutes_`. A query
 * first drops the state of the last one, then locates both ends in their regions, and the first
 * check that fails decides the answer. Within one region the floor's planner is asked directly,
 * and a detour through other regions is tried only if that fails. Between regions a sequence of
 * regions is predicted and walked ride by ride, each ride taking the first lift that can be
 * reached. `addLeg` is the one place where a query calls a floor's planner for a path, and success
 * ends in `buildResults`.
 */
#include <algorithm>

#include "foundation/geometry/Segments.h"
#include "navigation/route/QJNaviController.h"

using Code = QJRouteCalcType;

namespace {

constexpr double kShortestRoute = 0.1;

/// Whether a detour over another region would make no difference to this answer of a floor's planner.
bool isFinal(Code code) {
    return code == Code::kSuccess || code == Code::kStartNotAttached || code == Code::kEndNotAttached ||
           code == Code::kNoUsableDoor || code == Code::kReserved;
}

}  // namespace

Code QJNaviController::routeCalculate(int fromGroupId, const Vec2d& from, int toGroupId, const Vec2d& to,
                                      const QJRouteSetting& setting) {
    // Has to be stored before the search, because `buildResults` reads `cutAtEndModel` from it at
    // the end. The other overload, when called directly, works with the setting stored last.
    setting_ = setting;
    setObstruct();
    return routeCalculate(fromGroupId, from, toGroupId, to, setting.roadCalcMode, setting.crossGroupPriority);
}

Code QJNaviController::routeCalculate(int fromGroupId, const Vec2d& from, int toGroupId, const Vec2d& to,
                                      QJRouteRoadCalcMode mode, QJRouteCrossGroupPriority priority) {
    routeCalcResults_.clear();
    // Applies to one floor only: two points above each other on different floors still need a
    // route.
    if (fromGroupId == toGroupId && DistanceofTwoPts(from, to) < kShortestRoute) return Code::kTooClose;

    // Has to come before `locate`, which fills the two models that this resets.
    restoreSettings();
    QJNaviExtentNode* startRegion = locate(fromGroupId, from, startModel_);
    if (!startRegion) return Code::kStartOutsideRegions;
    QJNaviExtentNode* endRegion = locate(toGroupId, to, endModel_);
    if (!endRegion) return Code::kEndOutsideRegions;

    switchPriorityTo(priority);
    startPoint_ = from;
    endPoint_ = to;
    const Code code = startRegion == endRegion ? routeWithinRegion(*startRegion, mode)
                                               : routeBetweenRegions(*startRegion, *endRegion, mode);
    if (code == Code::kSuccess) buildResults();
    return code;
}

// Takes finished point lists instead of searching, in ascending order of floor id. A floor without
// a planner, or whose planner refuses the points, is left out, and the answer is success all the
// same. No results are built here, and as the end model has been reset, none will be cut.
Code QJNaviController::assignRoutes(const std::map<int, std::vector<Vec2d>>& routes) {
    routeCalcResults_.clear();
    restoreSettings();
    for (const auto& [groupId, points] : routes) {
        QJNaviOneFloorDijkstra* planner = plannerOf(groupId);
        if (!planner || !planner->assigneRoute(points)) continue;
        planner->getRouteCalculateResult(floorRoutes_.emplace_back(groupId, NaviNodes()).second);
    }
    return Code::kSuccess;
}

void QJNaviController::restoreSettings() {
    extentSequence_.clear();
    for (const auto& [groupId, planner] : floorZoneDijkstras_) planner->restoreSettings();
    floorRoutes_.clear();
    startModel_.reset();
    endModel_.reset();
}

QJNaviExtentNode* QJNaviController::locate(int groupId, const Vec2d& point, NaviObstructRef& model) const {
    const QJNaviOneFloorDijkstra* planner = plannerOf(groupId);
    int extentId = QJNaviGraph::kNoExtent;
    QJNaviObstruct* around = nullptr;
    // On failure `model` keeps its value. The caller treats a null region as an end outside all
    // regions.
    if (!planner || !planner->isPointReachable(point, extentId, &around)) return nullptr;
    model.reset(around);
    return queryExtentNode(groupId, extentId);
}

// A leg holds copies of its nodes, so it survives when a later leg on the same floor restores the planner.
template <class From, class To>
Code QJNaviController::addLeg(int groupId, const From& from, const To& to, QJRouteRoadCalcMode mode) {
    QJNaviOneFloorDijkstra& planner = *plannerOf(groupId);
    planner.restoreSettings();
    planner.startModel = startModel_;
    planner.endModel = endModel_;
    const Code code = planner.routeCalculate(from, to, mode);
    // A failed search adds nothing, so callers need to take back only legs that succeeded.
    if (code == Code::kSuccess) planner.getRouteCalculateResult(floorRoutes_.emplace_back(groupId, NaviNodes()).second);
    return code;
}

Code QJNaviController::routeWithinRegion(QJNaviExtentNode& region, QJRouteRoadCalcMode mode) {
    const Code code = addLeg(region.groupId, startPoint_, endPoint_, mode);
    return isFinal(code) ? code : routeOutAndBack(region, mode);
}

Code QJNaviController::routeOutAndBack(QJNaviExtentNode& region, QJRouteRoadCalcMode mode) {
    Regions start{&region};
    const std::vector<Regions> detours = enlarge_extent_node_num(start, &region, 1);
    // Without a detour the answer is `kNoRegionSequence`; with detours that cannot be walked it is
    // `kNoPath`.
    if (detours.empty()) return Code::kNoRegionSequence;

    for (const auto& [floors, detour] : calc_sort_outlines_dist(detours)) {
        extentSequence_ = detour;
        // The first detour that can be walked wins. `buildLegs` clears the legs first, so a failed
        // attempt leaves none behind for the next.
        if (buildLegs(mode)) return Code::kSuccess;
    }
    return Code::kNoPath;
}

Code QJNaviController::routeBetweenRegions(const QJNaviExtentNode& from, const QJNaviExtentNode& to,
                                           QJRouteRoadCalcMode mode) {
    if (predictExtentSequence(from.groupId, from.extentId, to.groupId, to.extentId) != Code::kSuccess) {
        return Code::kNoRegionSequence;
    }
    // The prediction runs from the end back to the start, while `buildLegs` leaves the start point
    // in region 0.
    std::reverse(extentSequence_.begin(), extentSequence_.end());
    return buildLegs(mode) ? Code::kSuccess : Code::kNoPath;
}

// Greedy: a ride once taken is never reconsidered, even if the region it arrives in has no way on.
bool QJNaviController::buildLegs(QJRouteRoadCalcMode mode) {
    floorRoutes_.clear();
    const QJNaviLiftNode* arrival = nullptr;
    // Three regions take two rides but three legs, because the last ride also adds the leg to the
    // end point.
    for (size_t step = 0; step + 1 < extentSequence_.size(); ++step) {
        arrival = rideOnFrom(step, arrival, mode);
        if (!arrival) return false;
    }
    return true;
}

/// Adds the leg from `arrival`, or from the start if that is null, to the best reachable lift of the region `step`, and
/// returns where that lift arrives; null when there is none. The last ride must also lead to the end, and adds that
/// leg.
const QJNaviLiftNode* QJNaviController::rideOnFrom(size_t step, const QJNaviLiftNode* arrival,
                                                   QJRouteRoadCalcMode mode) {
    QJNaviExtentNode* region = extentSequence_[step];
    const QJNaviExtentNode* nextRegion = extentSequence_[step + 1];
    // With three regions this holds for step 1, since 1 + 2 == 3.
    const bool isLastRide = step + 2 == extentSequence_.size();

    Lifts departures;
    Lifts arrivals;
    // The two lists are parallel: `departures[i]` in this region arrives at `arrivals[i]` in the
    // next. Their order is the order of preference.
    predictConnectedLifts(region, nextRegion, arrival ? arrival->getPoint() : startPoint_, departures, arrivals);
    for (size_t i = 0; i < departures.size(); ++i) {
        QJNaviNode* departure = departures[i]->sourceNode.get();
        const Code toLift = arrival ? addLeg(region->groupId, arrival->sourceNode.get(), departure, mode)
                                    : addLeg(region->groupId, startPoint_, departure, mode);
        if (toLift != Code::kSuccess) continue;
        if (!isLastRide ||
            addLeg(nextRegion->groupId, arrivals[i]->sourceNode.get(), endPoint_, mode) == Code::kSuccess) {
            return arrivals[i];
        }
        // Takes back the leg to this lift, as no way led on to the end, so that the next lift is
        // tried from the same list of legs.
        floorRoutes_.pop_back();
    }
    return nullptr;
}
