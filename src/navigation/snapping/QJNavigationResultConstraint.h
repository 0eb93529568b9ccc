#pragma once

#include <vector>

#include "navigation/floor/QJNaviOneFloorDijkstra.h"
#include "navigation/route/QJRouteCalcResult.h"
#include "navigation/snapping/SegmentCandidates.h"

/// A position with its floor.
struct QJConstraintPoint {
    int groupId = 0;
    Vec2d point;
};

/// Where on a route a position is.
struct QJNaviConstraintInfo {
    /// From the position to the leg's smoothed line.
    float distance = 0;
    /// To the end of the route. When nothing is snapped, the route's whole length is added to it.
    float remainLength = 0;
    int legIndex = 0;
    /// The last vertex of the leg's simplified line that has been passed.
    int vertexIndex = 0;
};

struct QJNaviConstraintOption {
    /// The least distance between the points of a simplified line, and the least turn at them in degrees.
    float simplifyDistance = 0;
    float simplifyAngle = 0;
    /// How far from a corner its rounding starts, in map units.
    float smoothRatio = 0;
    /// Samples per rounded corner; 0 means 15.
    int smoothCount = 0;
};

/// Follows someone along a planned route: snaps each position onto the smoothed route and tells how far is left.
class QJNavigationResultConstraint {
public:
    /// `planners` may be null; otherwise it must outlive this, and tells which region a position is in.
    QJNavigationResultConstraint(const FloorPlanners* planners, const QJConstraintPoint& start,
                                 const QJConstraintPoint& end, std::vector<QJRouteCalcResult> results,
                                 const QJNaviConstraintOption& option);
    virtual ~QJNavigationResultConstraint() = default;

    [[nodiscard]] const QJConstraintPoint& startPoint() const { return startPoint_; }
    [[nodiscard]] const QJConstraintPoint& endPoint() const { return endPoint_; }

    /// Moves `point` onto the nearest leg of its floor that starts in its region. If there is none, and it has just
    /// come to that floor, the floor's first leg is taken.
    SnapResult naviConstraint(QJConstraintPoint& point, QJNaviConstraintInfo& info);

    /// An empty polyline leaves `paras` alone.
    static void clacNaviConstraintParameters(const std::vector<Vec2d>& polyline, const Vec2d& position,
                                             SegmentCandidates& paras);
    /// Moves `point` to the nearest of the given candidates.
    SnapResult naviConstraint_s(const SegmentCandidates& paras, QJConstraintPoint& point, float& distance, int& index);
    /// The same by the sum of the distances at this call and the last, while the number of candidates stays the same.
    SnapResult naviConstraint(const SegmentCandidates& paras, QJConstraintPoint& point, float& distance, int& index);
    void resetNaviConstraint();

private:
    /// The two lines made from a leg; both are empty for a leg without points.
    struct LegLines {
        std::vector<Vec2d> simplifyPoints;
        std::vector<Vec2d> smoothPoints;
    };

    static constexpr int kNoFloor = -1;

    void constructConstraint();
    [[nodiscard]] int chooseLeg(const QJConstraintPoint& point);
    [[nodiscard]] double lengthLeft(size_t leg, size_t nextVertex, const Vec2d& position) const;

    const FloorPlanners* planners_;
    QJConstraintPoint startPoint_;
    QJConstraintPoint endPoint_;
    std::vector<QJRouteCalcResult> results_;
    QJNaviConstraintOption option_;
    std::vector<LegLines> lines_;

    int naviGroupId_ = kNoFloor;
    SegmentCandidates naviConstraintParas_;
};

/// Whether two points of a floor lie in the same region, or both in none. True when the floor has no planner.
[[nodiscard]] bool pointInGroupExtent(const FloorPlanners* planners, int groupId, const Vec2d& a, const Vec2d& b);
