#pragma once

#include <memory>
#include <vector>

#include "navigation/graph/NaviGeometry.h"

/// A polygon that a caller puts on a floor at run time to block passage.
class QJNaviObstruction {
public:
    /// The outline may repeat its first point at the end.
    QJNaviObstruction(int floorId, NaviRing outline);
    virtual ~QJNaviObstruction() = default;

    /// Computes `pointCount` and the rectangle from `polygon`.
    void _init();

    /// Whether `other` is on the same floor and its outline begins with exactly these points.
    [[nodiscard]] bool equal(const QJNaviObstruction& other) const;
    /// Whether the rectangle with these corners meets this one's.
    [[nodiscard]] bool isCrossRect(const Vec2d& a, const Vec2d& b) const;
    [[nodiscard]] bool isContainPoint(const Vec2d& point) const;
    /// Replaces `crossings` with the proper crossings of a-b with the outline, from `a` on. False for none.
    bool calcSegmentCross(const Vec2d& a, const Vec2d& b, std::vector<Vec2d>& crossings) const;

    int groupId;
    NaviRing polygon;
    /// The size of the outline without a repeated closing point.
    unsigned int pointCount = 0;
    /// The bounding rectangle, rounded to single precision.
    Vec2d rectMin;
    Vec2d rectMax;
};

/// Shared between the caller, the controller and the floor's planner; the last to let go frees an obstruction.
using NaviObstructions = std::vector<std::shared_ptr<QJNaviObstruction>>;

/// Orders points by descending x.
bool ComparePointX(const Vec2d& a, const Vec2d& b);
/// Orders points by descending y.
bool ComparePointY(const Vec2d& a, const Vec2d& b);
