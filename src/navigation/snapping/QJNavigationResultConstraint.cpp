/*
 * Follows a position along a planned route. Construction turns each leg into a simplified and a
 * smoothed line, which then stay as they are. For each position a leg is chosen, the position is
 * moved onto its smoothed line, and progress is counted on its simplified line. The floor of the
 * last snap is shared state: the choice of a leg reads it before the snap overwrites it, so these
 * steps can't change places.
 */
#include "navigation/snapping/QJNavigationResultConstraint.h"

#include <utility>

#include "foundation/geometry/Curves.h"
#include "foundation/geometry/Segments.h"
#include "foundation/geometry/Simplify.h"

namespace {

constexpr int kDefaultSmoothCount = 15;
/// Smoothing works in these fractions of a map unit, counted from the leg's first point.
constexpr float kSmoothingScale = 1000;

const QJNaviGraph* floorGraph(const FloorPlanners* planners, int groupId) {
    if (!planners) return nullptr;
    const auto planner = planners->find(groupId);
    return planner == planners->end() ? nullptr : planner->second->navi_graph();
}

std::vector<Vec2d> simplified(const std::vector<Vec2d>& points, const QJNaviConstraintOption& option) {
    std::vector<int> simplifyIndices;
    calcSimplifyIndices(points, option.simplifyDistance, option.simplifyAngle, simplifyIndices);
    // One point makes no segment, so the leg's two ends stand in. Every simplified line thus has
    // at least two points, and `lengthLeft` relies on that for its next vertex.
    if (simplifyIndices.size() < 2) return {points.front(), points.back()};

    std::vector<Vec2d> kept;
    for (const int index : simplifyIndices) kept.push_back(points[index]);
    return kept;
}

std::vector<Vec2d> smoothed(std::vector<Vec2d> points, const QJNaviConstraintOption& option) {
    const Vec2d origin = points.front();
    // Origin and scale are undone below. With the origin (100, 50), the point (100.25, 50) becomes
    // (250, 0), and a curve point (250, 0) goes back to (100.25, 50). The rounding distance is
    // scaled alike: 0.5 is passed as 500.
    for (Vec2d& point : points) point = (point - origin) * kSmoothingScale;

    std::vector<Vec2d> curve;
    std::vector<int> smoothIndices;
    calcBezier_s(points, option.smoothCount > 0 ? option.smoothCount : kDefaultSmoothCount,
                 option.smoothRatio * kSmoothingScale, curve, smoothIndices);
    for (Vec2d& point : curve) point = origin + point / kSmoothingScale;
    return curve;
}

double lengthFrom(const std::vector<QJRouteCalcResult>& results, size_t firstLeg) {
    double length = 0;
    for (size_t leg = firstLeg; leg < results.size(); ++leg) length += results[leg].length;
    return length;
}

}  // namespace

QJNavigationResultConstraint::QJNavigationResultConstraint(const FloorPlanners* planners,
                                                           const QJConstraintPoint& start, const QJConstraintPoint& end,
                                                           std::vector<QJRouteCalcResult> results,
                                                           const QJNaviConstraintOption& option)
    : planners_(planners), startPoint_(start), endPoint_(end), results_(std::move(results)), option_(option) {
    constructConstraint();
}

void QJNavigationResultConstraint::constructConstraint() {
    for (const QJRouteCalcResult& leg : results_) {
        // A leg without points still gets an entry, since `lines_` and `results_` share their
        // indices. The check also guards both helpers, which read the first point.
        lines_.push_back(leg.points.empty() ? LegLines()
                                            : LegLines{simplified(leg.points, option_), smoothed(leg.points, option_)});
    }
}

SnapResult QJNavigationResultConstraint::naviConstraint(QJConstraintPoint& point, QJNaviConstraintInfo& info) {
    const int leg = chooseLeg(point);
    if (leg == NearestLeg::kNone) {
        info.remainLength = static_cast<float>(info.remainLength + lengthFrom(results_, 0));
        return SnapResult::kNothingToSnapTo;
    }

    // The snap overwrites `point`, while the simplified line is measured from the position as it
    // came in.
    const Vec2d reported = point.point;
    int smoothSegment = 0;
    naviConstraint_s(segmentCandidates(lines_[leg].smoothPoints, reported), point, info.distance, smoothSegment);

    // Progress is counted on the simplified line, whose vertices are the turns that a walker would name.
    Vec2d foot;
    float offset = 0;
    snapToNearest(segmentCandidates(lines_[leg].simplifyPoints, reported), foot, offset, info.vertexIndex);
    info.legIndex = leg;
    info.remainLength = static_cast<float>(lengthLeft(leg, info.vertexIndex + 1, point.point));
    return SnapResult::kSnapped;
}

int QJNavigationResultConstraint::chooseLeg(const QJConstraintPoint& point) {
    NearestLeg nearest(floorGraph(planners_, point.groupId), point.point);
    std::vector<size_t> legsOfFloor;
    for (size_t leg = 0; leg < results_.size(); ++leg) {
        if (results_[leg].groupId != point.groupId) continue;
        legsOfFloor.push_back(leg);
        nearest.offer(leg, lines_[leg].smoothPoints);
    }
    // Before the first snap the stored floor is -1, and a position whose own floor is -1 must not
    // count as staying there.
    const bool staysOnFloor = point.groupId == naviGroupId_ && naviGroupId_ != kNoFloor;
    if (nearest.index() != NearestLeg::kNone || staysOnFloor) return nearest.index();

    // Regions no longer count here: the first leg with a segment to snap to is taken. The reset
    // drops what was remembered of the earlier floor. A floor without legs causes no reset, so the
    // earlier floor is still remembered after it.
    for (const size_t leg : legsOfFloor) {
        resetNaviConstraint();
        if (lines_[leg].smoothPoints.size() > 1) return static_cast<int>(leg);
    }
    return NearestLeg::kNone;
}

// With the position (4, 0), the vertices (0, 0), (10, 0) and (10, 5), next vertex 1 and later legs
// of 20 in all, the result is 6 + 5 + 20 = 31.
double QJNavigationResultConstraint::lengthLeft(size_t leg, size_t nextVertex, const Vec2d& position) const {
    const std::vector<Vec2d>& vertices = lines_[leg].simplifyPoints;
    double length = lengthFrom(results_, leg + 1) + DistanceofTwoPts(position, vertices[nextVertex]);
    for (size_t i = nextVertex + 1; i < vertices.size(); ++i) length += DistanceofTwoPts(vertices[i - 1], vertices[i]);
    return length;
}

void QJNavigationResultConstraint::clacNaviConstraintParameters(const std::vector<Vec2d>& polyline,
                                                                const Vec2d& position, SegmentCandidates& paras) {
    if (!polyline.empty()) paras = segmentCandidates(polyline, position);
}

SnapResult QJNavigationResultConstraint::naviConstraint_s(const SegmentCandidates& paras, QJConstraintPoint& point,
                                                          float& distance, int& index) {
    // A call without candidates leaves the remembered floor as it was, so it does not count as a
    // stay on the new one.
    if (!paras.empty()) naviGroupId_ = point.groupId;
    return snapToNearest(paras, point.point, distance, index);
}

SnapResult QJNavigationResultConstraint::naviConstraint(const SegmentCandidates& paras, QJConstraintPoint& point,
                                                        float& distance, int& index) {
    if (!paras.empty()) naviGroupId_ = point.groupId;
    return snapWithHistory(paras, naviConstraintParas_, point.point, distance, index);
}

// After this the next position counts as an arrival, whatever its floor, so `chooseLeg` may again
// fall back to the first leg.
void QJNavigationResultConstraint::resetNaviConstraint() {
    naviGroupId_ = kNoFloor;
    naviConstraintParas_.clear();
}

bool pointInGroupExtent(const FloorPlanners* planners, int groupId, const Vec2d& a, const Vec2d& b) {
    const QJNaviGraph* floor = floorGraph(planners, groupId);
    return !floor || floor->inSameExtent(a, b);
}
