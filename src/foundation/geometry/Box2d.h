/*
 * Keeps a rectangle as its two extreme corners and answers containment by treating a point as a
 * box of size zero. Growing and testing need no special case for an empty box, because its corners
 * are inverted.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "foundation/Math.h"

/// An axis-aligned rectangle that includes its border. A new one is empty.
struct Box2d {
    static constexpr double kLargest = std::numeric_limits<double>::max();

    // Inverted extremes, so the first finite point replaces both corners, and adding an empty box
    // changes nothing.
    Vec2d min{kLargest, kLargest};
    Vec2d max{-kLargest, -kLargest};

    /// The box with these opposite corners, given in any order.
    static Box2d spanning(const Vec2d& a, const Vec2d& b) {
        return {{std::min(a.x(), b.x()), std::min(a.y(), b.y())}, {std::max(a.x(), b.x()), std::max(a.y(), b.y())}};
    }

    static Box2d around(const std::vector<Vec2d>& points) {
        Box2d box;
        for (const Vec2d& point : points) box.expandBy(point);
        return box;
    }

    /// Coordinates that are NaN are ignored.
    void expandBy(const Box2d& other) {
        // The own coordinate has to stay the first argument: std::min and std::max return it when
        // the comparison with a NaN fails.
        min.set(std::min(min.x(), other.min.x()), std::min(min.y(), other.min.y()));
        max.set(std::max(max.x(), other.max.x()), std::max(max.y(), other.max.y()));
    }
    void expandBy(const Vec2d& point) { expandBy(Box2d{point, point}); }

    [[nodiscard]] Box2d widened(double margin) const {
        return {min - Vec2d(margin, margin), max + Vec2d(margin, margin)};
    }

    [[nodiscard]] bool empty() const { return min.x() > max.x() || min.y() > max.y(); }

    [[nodiscard]] bool contains(const Vec2d& point) const { return overlaps({point, point}); }

    // Boxes that merely touch overlap, since the comparisons include equality.
    [[nodiscard]] bool overlaps(const Box2d& other) const {
        return min.x() <= other.max.x() && other.min.x() <= max.x() && min.y() <= other.max.y() &&
               other.min.y() <= max.y();
    }
};
