/*
 * Measures a position against each segment of a polyline and picks the nearest, either from this
 * call alone or together with the distances of the call before. `NearestLeg` uses the same
 * measurements to compare whole legs.
 */
#include "navigation/snapping/SegmentCandidates.h"

#include <algorithm>

#include "foundation/geometry/Segments.h"
#include "navigation/graph/QJNaviGraph.h"

bool NaviConstraintParaFunc(const QJNaviConstraintPara& a, const QJNaviConstraintPara& b) {
    return a.distance < b.distance;
}

bool QJNaviConstraintParaFunc(const QJNaviConstraintPara& a, const QJNaviConstraintPara& b) {
    return NaviConstraintParaFunc(a, b);
}

SegmentCandidates segmentCandidates(const std::vector<Vec2d>& polyline, const Vec2d& position) {
    SegmentCandidates candidates;
    candidates.reserve(polyline.size());
    // Adding to `i` instead of subtracting from the unsigned size keeps an empty polyline from
    // wrapping around. One point gives no candidate either.
    for (size_t i = 0; i + 1 < polyline.size(); ++i) {
        Vec2d nearest;
        const double distance = pt_distance_to_line(position, polyline[i], polyline[i + 1], nearest);
        candidates.push_back({static_cast<int>(i), static_cast<float>(distance), nearest});
    }
    return candidates;
}

SnapResult snapToNearest(const SegmentCandidates& candidates, Vec2d& point, float& distance, int& index) {
    if (candidates.empty()) return SnapResult::kNothingToSnapTo;
    const auto nearest = std::min_element(candidates.begin(), candidates.end(), NaviConstraintParaFunc);
    point = nearest->point;
    distance = nearest->distance;
    index = static_cast<int>(nearest - candidates.begin());
    return SnapResult::kSnapped;
}

SnapResult snapWithHistory(const SegmentCandidates& candidates, SegmentCandidates& history, Vec2d& point,
                           float& distance, int& index) {
    if (candidates.empty()) return SnapResult::kNothingToSnapTo;
    SegmentCandidates scores = candidates;
    if (history.size() == scores.size()) {
        // Distances of 3 and 4 after a last call with 5 and 1 score 8 and 5, so the second segment
        // wins, and the caller's `distance` gets the sum 5.
        for (size_t i = 0; i < scores.size(); ++i) scores[i].distance += history[i].distance;
    }
    // Storing the scores instead would let every earlier call count, not just the last.
    history = candidates;
    return snapToNearest(scores, point, distance, index);
}

void NearestLeg::offer(size_t index, const std::vector<Vec2d>& polyline) {
    if (polyline.empty() || (floor_ && !floor_->inSameExtent(position_, polyline.front()))) return;
    for (const QJNaviConstraintPara& segment : segmentCandidates(polyline, position_)) {
        // Written as a negation so that a distance that is not a number is passed over too.
        if (!(segment.distance < distance_)) continue;
        distance_ = segment.distance;
        index_ = static_cast<int>(index);
    }
}
