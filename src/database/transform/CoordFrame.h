#pragma once

#include "foundation/Math.h"

/// A frame given by three points: an origin, and the ends of two axes that need not be perpendicular.
struct CoordFrame {
    CoordFrame() = default;

    /// An end that coincides with the origin gives an axis of NaN.
    CoordFrame(const Vec2d& start, const Vec2d& end1, const Vec2d& end2)
        : origin(start),
          lengths((end1 - start).length(), (end2 - start).length()),
          axis1((end1 - start) / lengths.x()),
          axis2((end2 - start) / lengths.y()) {}

    /// The point that lies these distances along the two axes.
    [[nodiscard]] Vec2d pointAt(const Vec2d& distances) const {
        return origin + axis1 * distances.x() + axis2 * distances.y();
    }

    /// Projects on each axis by itself, so it is the inverse of `pointAt` only when the axes are perpendicular.
    [[nodiscard]] Vec2d project(const Vec2d& point) const {
        return {(point - origin) * axis1, (point - origin) * axis2};
    }

    /// The point that lies, in this frame, as far along each axis as `distances` do along axes of `ofLengths`.
    [[nodiscard]] Vec2d pointInProportion(const Vec2d& distances, const Vec2d& ofLengths) const {
        return pointAt(componentMultiply(componentDivide(distances, ofLengths), lengths));
    }

    Vec2d origin;
    Vec2d lengths;
    Vec2d axis1;  ///< A unit vector, like `axis2`.
    Vec2d axis2;
};
