/*
 * Moves a measured position onto the roads of a floor, or onto the segments of a calculated route.
 * Both ways list candidates with a distance and a nearest point, and can weigh in the candidates
 * of the previous position so that the snapped point does not jump between close neighbours. The
 * history for roads and the one for routes are separate, and each starts again when the floor
 * changes. `QJRouteCalcResult_select` picks the leg of a route that a position belongs to.
 */
#include "navigation/snapping/QJNaviConstraint.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/geometry/Box2d.h"
#include "foundation/geometry/Segments.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A planner shares the graph, and leaves the temporary roads of its last query in it.
std::vector<const QJNaviRoad*> permanentRoads(const QJNaviGraph& graph) {
    std::vector<const QJNaviRoad*> roads;
    roads.reserve(graph.roads.size());
    for (const auto& road : graph.roads) {
        if (!isTemporaryId(road->getId())) roads.push_back(road.get());
    }
    return roads;
}

int regionHoldingBoth(const QJNaviGraph& graph, const Vec2d& a, const Vec2d& b) {
    const int extentId = graph.queryContainExtentId(a);
    return extentId == graph.queryContainExtentId(b) ? extentId : QJNaviGraph::kNoExtent;
}

Vec2f headingOf(const Vec2d& from, const Vec2d& to) {
    return unitVector(Vec2f(to - from));
}

/// 0 for a road along the movement; 1 for a road across it, or without movement.
float deviationOf(const QJNaviRoad& road, const Vec2f& movement) {
    // The absolute value makes both directions of a road equal, and the lower limit catches
    // products that rounding lifts above 1. A road at 60 degrees to the movement scores 1 - 0.5 =
    // 0.5.
    return std::max(0.0f, 1 - std::abs(movement * headingOf(road.getStartPoint(), road.getEndPoint())));
}

}  // namespace

bool ConstraintParaFunc(const QJConstraintPara& a, const QJConstraintPara& b) {
    return a.distance < b.distance;
}

SnapResult QJNaviConstraint::pathConstraint(int groupId, const Vec2d&, Vec2d& current) {
    const auto graph = graphs_.find(groupId);
    if (graph == graphs_.end()) return SnapResult::kNothingToSnapTo;
    std::vector<QJConstraintPara> fresh;
    collectRoads(*graph->second, current, roadRegions_[groupId], fresh);
    // Candidates fill the list from the front, so the first slot tells whether there are any.
    const bool canSnap = !fresh.empty() && fresh.front().road;

    // A list without roads, left by a position that had none, is no history: the next position starts afresh.
    const bool continues =
        canSnap && groupId == lastGroupId_ && constraintParas_.size() == fresh.size() && constraintParas_.front().road;
    if (continues) addHistory(fresh, current);
    const std::vector<QJConstraintPara>& scores = continues ? constraintParas_ : fresh;

    // Keeps the measured position, not the snapped one, for the next heading. It has to follow
    // `addHistory`, which still needs the previous point, and precede the line that overwrites
    // `current`.
    lastPoint_ = current;
    if (canSnap) current = std::min_element(scores.begin(), scores.end(), ConstraintParaFunc)->point;
    lastGroupId_ = groupId;
    // Only now may the old list go, since `scores` may refer to either list.
    constraintParas_ = std::move(fresh);
    return canSnap ? SnapResult::kSnapped : SnapResult::kNothingToSnapTo;
}

// Candidates are paired by their place in the list, which is the same road only while the region stays the same.
void QJNaviConstraint::addHistory(std::vector<QJConstraintPara>& fresh, const Vec2d& position) {
    const Vec2f movement = headingOf(lastPoint_, position);
    for (size_t i = 0; i < fresh.size(); ++i) {
        QJConstraintPara& last = constraintParas_[i];
        // If roads A and B were at 2 and 3 and are now at 2 and 1.5, the sums are 4 and 4.5, so A
        // holds although B is nearer.
        last.distance += fresh[i].distance;
        last.point = fresh[i].point;
        // Prepares the score that the next position adds to: a road along the movement drops to 0,
        // and one across it keeps its full distance. A slot that held no road gets infinity, which
        // no later sum can bring down.
        fresh[i].distance = last.road ? deviationOf(*last.road, movement) * fresh[i].distance : kInfinity;
    }
}

void QJNaviConstraint::clacConstraintParameters(const QJNaviGraph* graph, const Vec2d& position,
                                                std::vector<QJConstraintPara>& paras) {
    // Starts with an empty cache, so the region of every road is looked up anew.
    std::vector<RoadRegion> regions;
    collectRoads(*graph, position, regions, paras);
}

void QJNaviConstraint::collectRoads(const QJNaviGraph& graph, const Vec2d& position,
                                    std::vector<RoadRegion>& knownRegions, std::vector<QJConstraintPara>& paras) {
    const std::vector<const QJNaviRoad*> roads = permanentRoads(graph);
    if (roads.empty()) return;
    // One slot per road, even if few are filled, so that the lists of two positions on a floor
    // have equal length and can be paired.
    paras.resize(roads.size());
    const int extentId = graph.queryContainExtentId(position);
    if (extentId <= 0) return;

    auto candidate = paras.begin();
    for (size_t i = 0; i < roads.size(); ++i) {
        const Vec2d& start = roads[i]->getStartPoint();
        const Vec2d& end = roads[i]->getEndPoint();
        // The cache holds the region of each road by its place in the list. At the first road
        // whose ends differ, the rest is dropped and looked up again: if road 2 of 5 has moved,
        // entries 2 to 4 are rebuilt.
        if (i == knownRegions.size() || knownRegions[i].start != start || knownRegions[i].end != end) {
            knownRegions.resize(i);
            knownRegions.push_back({start, end, regionHoldingBoth(graph, start, end)});
        }
        // A road counts only if both its ends lie in the region of the position.
        if (knownRegions[i].extentId != extentId) continue;
        candidate->road = roads[i];
        candidate->distance = static_cast<float>(pt_distance_to_line(position, start, end, candidate->point));
        ++candidate;
    }
}

SnapResult QJNaviConstraint::naviConstraint_s(const std::vector<Vec2d>& route, int groupId, const Vec2d&,
                                              Vec2d& current, float& distance, int& index) {
    const SnapResult result = snapToNearest(segmentCandidates(route, current), current, distance, index);
    // Looks at the present position alone and uses no history, but notes the floor when it has
    // snapped.
    if (result == SnapResult::kSnapped) naviGroupId_ = groupId;
    return result;
}

SnapResult QJNaviConstraint::naviConstraint(const std::vector<Vec2d>& route, int groupId, const Vec2d&, Vec2d& current,
                                            float& distance, int& index) {
    if (route.size() < 2) return SnapResult::kNothingToSnapTo;
    // The reset also clears the floor, so the new one has to be stored after it.
    if (groupId != naviGroupId_) resetNaviConstraint();
    naviGroupId_ = groupId;
    return snapWithHistory(segmentCandidates(route, current), naviConstraintParas_, current, distance, index);
}

void QJNaviConstraint::clacNaviConstraintParameters(const std::vector<Vec2d>& route, const Vec2d& position,
                                                    SegmentCandidates& paras) {
    paras = segmentCandidates(route, position);
}

void QJNaviConstraint::resetNaviConstraint() {
    naviGroupId_ = kNoFloor;
    naviConstraintParas_.clear();
}

int QJNaviConstraint::QJRouteCalcResult_select(const NaviGraphMap& graphs,
                                               const std::vector<QJRouteCalcResult>& results, int groupId,
                                               const Vec2d& position) {
    const auto graph = graphs.find(groupId);
    NearestLeg nearest(graph == graphs.end() ? nullptr : graph->second.get(), position);
    for (size_t leg = 0; leg < results.size(); ++leg) {
        // Only legs on the given floor compete, but each keeps its index in `results`.
        if (results[leg].groupId == groupId) nearest.offer(leg, results[leg].points);
    }
    return nearest.index();
}

bool QJNaviConstraint::outRoad(const QJNaviRoad* road, const Vec2d& point) {
    const Box2d box = Box2d::spanning(road->getStartPoint(), road->getEndPoint());
    const auto isWithin = [&](int axis) { return box.min[axis] <= point[axis] && point[axis] <= box.max[axis]; };
    // Out means beyond the road's box on both axes. For a road from (0, 0) to (10, 0), the point
    // (12, 3) is out, while (5, 3) and (12, 0) are not.
    return !isWithin(0) && !isWithin(1);
}

std::unique_ptr<QJNaviConstraint> QJCreateNaviConstraint(const NaviGraphMap& graphs) {
    // Without graphs there is no constraint, so callers have to expect null.
    return graphs.empty() ? nullptr : std::make_unique<QJNaviConstraint>(graphs);
}
