#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/geometry/Box2d.h"

/// Finds, among many boxes, the few near a point, box, segment or ray.
///
/// Boxes are numbered from 0 as they are inserted. A query replaces `found` with ascending numbers, each once, so a
/// loop over them meets the boxes in the order of a loop over all. Touching counts. An empty box is never found; a
/// bound that is NaN counts as no bound. A grid and a `found` vector that are used again allocate nothing once they
/// have grown.
class SpatialGrid {
public:
    using Id = uint32_t;

    /// A grid of one cell.
    SpatialGrid() { reset(Box2d(), 0); }

    /// A grid that suits these boxes, and holds them.
    explicit SpatialGrid(const std::vector<Box2d>& boxes);

    /// Removes all boxes and lays about `expectedCount` cells, no smaller than `minCellSize`, over `area`. The
    /// arguments only affect speed: boxes and queries may lie anywhere.
    void reset(const Box2d& area, size_t expectedCount, double minCellSize = 0);

    Id insert(const Box2d& box);

    [[nodiscard]] size_t size() const { return boxes_.size(); }
    [[nodiscard]] const Box2d& box(Id id) const { return boxes_[id]; }

    /// Exactly the boxes that overlap `area`.
    void query(const Box2d& area, std::vector<Id>& found) const;
    /// Exactly the boxes that hold `point`.
    void query(const Vec2d& point, std::vector<Id>& found) const { query(Box2d{point, point}, found); }

    /// The boxes that the segment touches, and those it misses by no more than rounding.
    void querySegment(const Vec2d& from, const Vec2d& to, std::vector<Id>& found) const;
    /// The same for an endless ray; `direction` may have any length.
    void queryRay(const Vec2d& origin, const Vec2d& direction, std::vector<Id>& found) const;

private:
    /// Divides one coordinate into cells. The first and the last cell are open-ended.
    struct Axis {
        double origin = 0;
        double cellSize = 1;
        int cellCount = 1;

        [[nodiscard]] int cellOf(double coordinate) const;
        [[nodiscard]] double startOf(int cell) const;
    };

    /// A link in the list of a cell's boxes.
    struct Entry {
        Id id;
        uint32_t next;
    };

    class Line;

    void queryLine(const Line& line, std::vector<Id>& found) const;
    template <class Predicate>
    void collectRow(int row, double minX, double maxX, const Predicate& accepts, std::vector<Id>& found) const;
    template <class Predicate>
    void finishQuery(const Predicate& accepts, std::vector<Id>& found) const;

    Axis columns_;
    Axis rows_;
    std::vector<Box2d> boxes_;
    std::vector<uint32_t> firstEntries_;  ///< By cell, row after row.
    std::vector<Entry> entries_;
    std::vector<Id> oversized_;  ///< Boxes that cover too many cells to be listed in each.
};
