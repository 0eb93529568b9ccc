/*
 * Turns the legs in `floorRoutes_` into the results that callers read, and keeps them in
 * `routeCalcResults_` until the next query clears that list. Each walked leg gets its own result,
 * and after a walk that another leg follows come two one-point results, for leaving the one floor
 * and entering the other. If the setting asks for it, the last result is then cut at the door or
 * wall of the end model. Only `getRouteCalcResult` builds on demand; the const queries report what
 * is already there, so after `assignRoutes` it has to be called before them.
 */
#include <algorithm>
#include <optional>

#include "foundation/geometry/Segments.h"
#include "navigation/route/QJNaviController.h"

namespace {

/// Nearer than this, a door lies on the route, and a new end repeats the point before it.
constexpr double kCutTolerance = 0.001;

/// A leg on which the route stays in its lift.
bool isPassedOver(const QJNaviController::Leg& leg) {
    return leg.second.size() == 1 && leg.second.front()->getNodeType() != QJNaviNodeType::kPlain;
}

QJRouteCalcResult resultOf(int groupId, NaviNodes nodes) {
    QJRouteCalcResult result(groupId);
    for (const NaviNodeRef& node : nodes) {
        if (!result.points.empty()) result.length += DistanceofTwoPts(result.points.back(), node->getPoint());
        result.points.push_back(node->getPoint());
    }
    // The move has to wait for the loop, which still reads `nodes`.
    result.nodes = std::move(nodes);
    return result;
}

/// The model's nearest door, if the segment passes through it.
QJNaviNode* doorOn(const QJNaviObstruct& model, const Vec2d& from, const Vec2d& to) {
    const auto distanceOf = [&](const QJNaviNode* door) { return ptToSegDist(door->getPoint(), from, to); };
    // `doorNodes` must not be empty, since the result is dereferenced; `cutAtEndModel` sees to
    // that. Of equally near doors the first wins.
    QJNaviNode* nearest = *std::min_element(model.doorNodes.begin(), model.doorNodes.end(),
                                            [&](auto* a, auto* b) { return distanceOf(a) < distanceOf(b); });
    return distanceOf(nearest) <= kCutTolerance ? nearest : nullptr;
}

bool enters(const QJNaviObstruct& model, const Vec2d& from, const Vec2d& to) {
    return model.contain(to) != kOutsideRing && model.contain(from) == kOutsideRing;
}

/// The index of the end point of the last segment that `test(from, to)` holds for. The first segment never counts,
/// because a cut there would leave no route.
template <class Test>
std::optional<size_t> lastSegmentWhere(const std::vector<Vec2d>& points, Test test) {
    // With four points the ends tried are 3 and then 2; with fewer than three points there is
    // nothing to try. The index returned is also the number of points before that end, so callers
    // pass it on as the count to keep.
    for (size_t end = points.size(); end-- > 2;) {
        if (test(points[end - 1], points[end])) return end;
    }
    return std::nullopt;
}

/// The length stays that of the whole leg.
void replaceTail(QJRouteCalcResult& result, size_t keptCount, QJNaviNode* newEnd) {
    result.nodes.resize(keptCount);
    result.points.resize(keptCount);
    // At least two points are left here, because the index is never below 2. If the last of them
    // already lies at the new end, the shortened route is complete.
    if (DistanceofTwoPts(newEnd->getPoint(), result.points.back()) <= kCutTolerance) return;
    result.nodes.emplace_back(newEnd);
    result.points.push_back(newEnd->getPoint());
}

void cutAtDoor(QJRouteCalcResult& result, const QJNaviObstruct& model) {
    QJNaviNode* door = nullptr;
    const auto end = lastSegmentWhere(result.points, [&](const Vec2d& from, const Vec2d& to) {
        // The search stops at the first hit, so `door` still belongs to the segment whose end is
        // returned.
        door = doorOn(model, from, to);
        return door != nullptr;
    });
    if (end) replaceTail(result, *end, door);
}

void cutAtWall(QJRouteCalcResult& result, const QJNaviObstruct& model, QJNaviOneFloorDijkstra& planner) {
    const auto end =
        lastSegmentWhere(result.points, [&](const Vec2d& from, const Vec2d& to) { return enters(model, from, to); });
    Vec2d crossing;
    if (end && calcPolygonCrossPoint(model.polygon, static_cast<int>(model.polygon.size()), result.points[*end],
                                     result.points[*end - 1], crossing)) {
        // Reached only when a crossing was found; otherwise no temporary node is made and the
        // route stays whole.
        replaceTail(result, *end, planner.insertTempIsolatedNode(QJNaviZone::kRestOfFloor, crossing));
    }
}

}  // namespace

std::vector<QJRouteCalcResult> QJNaviController::getRouteCalcResult() {
    if (routeCalcResults_.empty()) buildResults();
    return routeCalcResults_;
}

void QJNaviController::buildResults() {
    for (auto leg = floorRoutes_.begin(); leg != floorRoutes_.end(); ++leg) {
        if (isPassedOver(*leg)) continue;
        routeCalcResults_.push_back(resultOf(leg->first, leg->second));

        const auto next = leg + 1;
        if (next == floorRoutes_.end() || leg->second.size() < 2) continue;
        // For a walk on floor 1, a lift passing floor 2 and a walk on floor 3, the results are the
        // walk on 1, its last point, the first point on 3 and the walk on 3. If no walk follows,
        // the next leg supplies the entering point.
        const auto nextWalk = std::find_if_not(next, floorRoutes_.end(), isPassedOver);
        routeCalcResults_.push_back(beginTransitionRoute(*leg));
        routeCalcResults_.push_back(endTransitionRoute(nextWalk == floorRoutes_.end() ? *next : *nextWalk));
    }
    if (setting_.cutAtEndModel && endModel_ && !routeCalcResults_.empty()) cutAtEndModel(routeCalcResults_.back());
}

void QJNaviController::cutAtEndModel(QJRouteCalcResult& result) {
    if (endModel_->doorNodes.empty()) {
        cutAtWall(result, *endModel_, *plannerOf(result.groupId));
    } else {
        cutAtDoor(result, *endModel_);
    }
}

QJRouteCalcResult QJNaviController::beginTransitionRoute(const Leg& leg) {
    // A single point has length 0, so transitions add nothing to the total length.
    return resultOf(leg.first, {leg.second.back()});
}

QJRouteCalcResult QJNaviController::endTransitionRoute(const Leg& leg) {
    return resultOf(leg.first, {leg.second.front()});
}

bool QJNaviController::getRouteCalculateGroups(std::vector<int>& groups) const {
    // Appends one entry per result, so floors repeat: a walk on floor 1 followed by one on floor 2
    // gives 1, 1, 2, 2.
    for (const QJRouteCalcResult& result : routeCalcResults_) groups.push_back(result.groupId);
    return !routeCalcResults_.empty();
}

bool QJNaviController::getRouteCalculateAllLength(double& length) const {
    length = 0;
    for (const QJRouteCalcResult& result : routeCalcResults_) length += result.length;
    return !routeCalcResults_.empty();
}

bool QJNaviController::getRouteCalculateNodes(int groupId, double& length, NaviNodes& nodes) const {
    length = 0;
    for (const QJRouteCalcResult& result : routeCalcResults_) {
        // The first result on the floor answers. Without one, `length` is 0 and `nodes` stays as
        // the caller passed it.
        if (result.groupId != groupId) continue;
        length = result.length;
        nodes = result.nodes;
        return true;
    }
    return false;
}

bool QJNaviController::getRouteCalculateResult(std::vector<QJRouteCalcResult>& results) const {
    results.insert(results.end(), routeCalcResults_.begin(), routeCalcResults_.end());
    return !routeCalcResults_.empty();
}
