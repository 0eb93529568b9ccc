#pragma once

#include <cfloat>
#include <limits>
#include <vector>

#include "foundation/Math.h"

class QJNaviGraph;

/// A segment of a route as a place to snap to.
struct QJNaviConstraintPara {
    /// Segment i joins the points i and i + 1.
    int index = -1;
    float distance = FLT_MAX;
    /// The segment's nearest point.
    Vec2d point;
};

using SegmentCandidates = std::vector<QJNaviConstraintPara>;

// Both order by distance.
bool NaviConstraintParaFunc(const QJNaviConstraintPara& a, const QJNaviConstraintPara& b);
bool QJNaviConstraintParaFunc(const QJNaviConstraintPara& a, const QJNaviConstraintPara& b);

/// The answer of every snap.
enum class SnapResult : int { kSnapped = 1, kNothingToSnapTo = 2 };

/// One candidate for each segment of the polyline.
[[nodiscard]] SegmentCandidates segmentCandidates(const std::vector<Vec2d>& polyline, const Vec2d& position);

/// Writes point, distance and list position of the nearest candidate, the first of equals. Writes nothing for none.
SnapResult snapToNearest(const SegmentCandidates& candidates, Vec2d& point, float& distance, int& index);

/// The same, after adding to each distance that of the last call, if `history` has as many candidates. The plain
/// candidates then become the history.
SnapResult snapWithHistory(const SegmentCandidates& candidates, SegmentCandidates& history, Vec2d& point,
                           float& distance, int& index);

/// Finds, among the legs of one floor, the nearest that starts in the same region as a position.
class NearestLeg {
public:
    static constexpr int kNone = -1;

    /// Without the floor's graph, regions make no difference.
    NearestLeg(const QJNaviGraph* floor, const Vec2d& position) : floor_(floor), position_(position) {}

    /// Of equally near legs, the first offered stays.
    void offer(size_t index, const std::vector<Vec2d>& polyline);
    [[nodiscard]] int index() const { return index_; }

private:
    const QJNaviGraph* floor_;
    Vec2d position_;
    int index_ = kNone;
    float distance_ = std::numeric_limits<float>::infinity();
};
