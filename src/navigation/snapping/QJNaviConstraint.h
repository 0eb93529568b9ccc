#pragma once

#include <cfloat>
#include <map>
#include <memory>
#include <vector>

#include "navigation/graph/QJNaviGraph.h"
#include "navigation/route/QJRouteCalcResult.h"
#include "navigation/snapping/SegmentCandidates.h"

/// A road as a place to snap to.
struct QJConstraintPara {
    /// Null in an entry that only fills the list.
    const QJNaviRoad* road = nullptr;
    float distance = FLT_MAX;
    /// The road's nearest point.
    Vec2d point;
    /// Free for callers.
    bool flag = true;
};

bool ConstraintParaFunc(const QJConstraintPara& a, const QJConstraintPara& b);

/// Snaps a moving position onto the roads of a floor, or onto a route.
///
/// Every snap reads the position from `current` and writes the snapped point back; `position` is not read. When there
/// is nothing to snap to, `current` stays as it is.
class QJNaviConstraint {
public:
    /// Shares the graphs. Roads that a planner has moved into its zones are not snapped to.
    explicit QJNaviConstraint(const NaviGraphMap& graphs) : graphs_(graphs) {}

    /// Snaps onto a road that has both ends in the position's region, whose id must be positive. While the floor stays
    /// the same, a road's distance at the last call counts too, and the less the more the road ran along the movement.
    /// A position with no such road is still remembered as the last, so the walk starts afresh after it.
    SnapResult pathConstraint(int groupId, const Vec2d& position, Vec2d& current);
    /// Sizes `paras` to the graph's permanent roads, and fills its first entries with those that can be snapped to.
    static void clacConstraintParameters(const QJNaviGraph* graph, const Vec2d& position,
                                         std::vector<QJConstraintPara>& paras);

    /// Snaps onto the nearest segment of a route.
    SnapResult naviConstraint_s(const std::vector<Vec2d>& route, int groupId, const Vec2d& position, Vec2d& current,
                                float& distance, int& index);
    /// The same by the sum of the distances at this call and the last, while floor and segment count stay the same.
    SnapResult naviConstraint(const std::vector<Vec2d>& route, int groupId, const Vec2d& position, Vec2d& current,
                              float& distance, int& index);
    static void clacNaviConstraintParameters(const std::vector<Vec2d>& route, const Vec2d& position,
                                             SegmentCandidates& paras);
    /// Forgets the history of route snapping; that of road snapping stays.
    void resetNaviConstraint();

    /// The index of the nearest leg on that floor that starts in the position's region, or -1.
    [[nodiscard]] static int QJRouteCalcResult_select(const NaviGraphMap& graphs,
                                                      const std::vector<QJRouteCalcResult>& results, int groupId,
                                                      const Vec2d& position);
    /// Whether the point lies outside the road's box on both axes.
    [[nodiscard]] static bool outRoad(const QJNaviRoad* road, const Vec2d& point);

private:
    /// The region that holds both ends of a road. The ends are kept to notice when a planner edits the graph.
    struct RoadRegion {
        Vec2d start;
        Vec2d end;
        int extentId;
    };

    static constexpr int kNoFloor = -1;

    static void collectRoads(const QJNaviGraph& graph, const Vec2d& position, std::vector<RoadRegion>& knownRegions,
                             std::vector<QJConstraintPara>& paras);
    /// Scores the last candidates by both distances, and weights `fresh` for the next call.
    void addHistory(std::vector<QJConstraintPara>& fresh, const Vec2d& position);

    NaviGraphMap graphs_;
    /// By floor, in road order.
    std::map<int, std::vector<RoadRegion>> roadRegions_;

    Vec2d lastPoint_;
    int lastGroupId_ = kNoFloor;
    std::vector<QJConstraintPara> constraintParas_;

    int naviGroupId_ = kNoFloor;
    SegmentCandidates naviConstraintParas_;
};

/// Null for no graphs.
[[nodiscard]] std::unique_ptr<QJNaviConstraint> QJCreateNaviConstraint(const NaviGraphMap& graphs);
