/*
 * Lists each box in the cells of a uniform grid that it covers, so that a query walks just the
 * cells near it. `insert` links a box's number into one list per cell, or into `oversized_` when
 * there are too many. Queries gather candidates row by row through `collectRow`, testing each
 * against the real box, and end in `finishQuery`, which adds the oversized boxes, sorts and
 * removes duplicates. Boxes and queries map coordinates through the same `Axis::cellOf`, so what
 * lies outside the grid meets in its border cells.
 */
#include "foundation/SpatialGrid.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr uint32_t kNoEntry = std::numeric_limits<uint32_t>::max();
constexpr size_t kMaxCells = size_t{1} << 20;
constexpr int kMaxCellsPerBox = 256;
/// Some thousand times the rounding error of a double.
constexpr double kRelativeSlack = 1e-12;

// Must run before `cellOf`, whose clamp lets NaN through to an integer conversion that is
// undefined for it.
Box2d withoutNaN(Box2d box) {
    for (int axis = 0; axis < Vec2d::num_components; ++axis) {
        if (std::isnan(box.min[axis])) box.min[axis] = -kInfinity;
        if (std::isnan(box.max[axis])) box.max[axis] = kInfinity;
    }
    return box;
}

/// The side of the square cells of which about `count` cover an area of this size, however thin it is.
double cellSizeFor(const Vec2d& size, size_t count) {
    const auto cells = static_cast<double>(std::clamp<size_t>(count, 1, kMaxCells));
    // The first term is the root of the area per cell, taken as two roots so that the product of
    // the sides cannot overflow. The others limit the cells along a thin area: 1000 by 0.001 with
    // 100 cells gives 0.1 from the first term, hence 10000 columns, but 10 from the second, hence
    // about 100.
    return std::max({std::sqrt(size.x() / cells) * std::sqrt(size.y()), size.x() / cells, size.y() / cells});
}

/// Some of the finite boxes, picked at a stride that no regular layout shares.
std::vector<Box2d> sampleOf(const std::vector<Box2d>& boxes) {
    constexpr size_t kSampleSize = 500;
    constexpr uint64_t kLargePrime = 2654435761;
    std::vector<Box2d> sample;
    for (size_t i = 0; i < std::min(boxes.size(), kSampleSize); ++i) {
        // Up to 500 boxes are each visited once, as the prime shares no factor with so small a
        // size. The 64-bit product stays near 1.3e12 at most.
        const Box2d& box = boxes[i * kLargePrime % boxes.size()];
        if (!box.empty() && isFinite(box.min) && isFinite(box.max)) sample.push_back(box);
    }
    return sample;
}

/// Spans the bulk of the boxes, so that a few stray ones cannot crowd all others into one cell.
Box2d bulkOf(const std::vector<Box2d>& boxes) {
    constexpr size_t kBoxesPerStray = 200;
    const std::vector<Box2d> sample = sampleOf(boxes);
    if (sample.empty()) return {};

    // Both bounds of a stray box tend to lie at the same end of the sorted list, hence the factor
    // 2. A sample of 500 skips 4 of its 1000 bounds at either end; one below 200 skips none.
    const size_t strayBounds = 2 * (sample.size() / kBoxesPerStray);
    Box2d bulk;
    for (int axis = 0; axis < Vec2d::num_components; ++axis) {
        std::vector<double> bounds;
        for (const Box2d& box : sample) bounds.insert(bounds.end(), {box.min[axis], box.max[axis]});
        std::sort(bounds.begin(), bounds.end());
        bulk.min[axis] = bounds[strayBounds];
        bulk.max[axis] = bounds[bounds.size() - 1 - strayBounds];
    }
    return bulk;
}

double slackFor(double coordinate) {
    return kRelativeSlack * std::abs(coordinate);
}

}  // namespace

/// The points origin + t * direction for t from 0 to `reach`, thickened by what rounding could lose.
class SpatialGrid::Line {
public:
    Line(const Vec2d& origin, const Vec2d& direction, double reach)
        : origin_(origin), direction_(direction), reach_(reach), slack_(slackFor(origin.x()) + slackFor(origin.y())) {}

    // The slack is finite just when both coordinates of the origin are, so this checks the origin
    // too.
    [[nodiscard]] bool isDefined() const { return isFinite(direction_) && std::isfinite(slack_); }

    [[nodiscard]] bool touches(const Box2d& box) const { return !clip(box).empty(); }

    /// The box around the part of the line that lies in `box`.
    [[nodiscard]] Box2d boundsWithin(const Box2d& box) const {
        const Stretch stretch = clip(box);
        return stretch.empty() ? Box2d() : Box2d::spanning(at(stretch.from), at(stretch.to)).widened(slack_);
    }

private:
    struct Stretch {
        double from;
        double to;

        [[nodiscard]] bool empty() const { return from > to; }
    };

    // Each axis narrows the range of t to where the line runs between the box's two bounds; what
    // both leave lies in the box. Slack aside, origin (0, 0) and direction (2, 1) against a box
    // from (4, 1) to (8, 3) give 2 to 4 by x and 1 to 3 by y, so 2 to 3 remains.
    [[nodiscard]] Stretch clip(const Box2d& box) const {
        Stretch stretch{0, reach_};
        for (int axis = 0; axis < Vec2d::num_components; ++axis) {
            const double low = box.min[axis] - slackFor(box.min[axis]) - slack_ - origin_[axis];
            const double high = box.max[axis] + slackFor(box.max[axis]) + slack_ - origin_[axis];
            const double speed = direction_[axis];
            if (speed == 0) {
                // A line parallel to these bounds has no crossing to divide for: it misses the box
                // for all t, returned as an empty stretch, or this axis sets no limit.
                if (low > 0 || high < 0) return {kInfinity, 0};
                continue;
            }
            // A negative speed meets the high bound first, so the two swap roles.
            stretch.from = std::max(stretch.from, (speed > 0 ? low : high) / speed);
            stretch.to = std::min(stretch.to, (speed > 0 ? high : low) / speed);
        }
        return stretch;
    }

    [[nodiscard]] Vec2d at(double t) const {
        // A ray's t can be infinite, and must not be multiplied by 0.
        const auto offset = [t](double speed) { return speed == 0 ? 0 : speed * t; };
        return origin_ + Vec2d(offset(direction_.x()), offset(direction_.y()));
    }

    Vec2d origin_;
    Vec2d direction_;
    double reach_;
    double slack_;
};

int SpatialGrid::Axis::cellOf(double coordinate) const {
    // Clamping comes before the conversion, which is undefined for values beyond int. With origin
    // 10, cell size 5 and 4 cells, 22 gives cell 2, 100 gives 3 and -50 gives 0.
    return static_cast<int>(std::clamp((coordinate - origin) / cellSize, 0.0, cellCount - 1.0));
}

double SpatialGrid::Axis::startOf(int cell) const {
    // The outer cells reach to infinity to match the clamping in `cellOf`; otherwise a line query
    // would miss boxes beyond the grid.
    if (cell <= 0) return -kInfinity;
    return cell < cellCount ? origin + cell * cellSize : kInfinity;
}

SpatialGrid::SpatialGrid(const std::vector<Box2d>& boxes) {
    reset(bulkOf(boxes), boxes.size());
    boxes_.reserve(boxes.size());
    for (const Box2d& box : boxes) insert(box);
}

void SpatialGrid::reset(const Box2d& area, size_t expectedCount, double minCellSize) {
    columns_ = rows_ = Axis();
    const Vec2d size = area.max - area.min;
    if (!area.empty() && isFinite(size)) {
        const double cellSize = std::max(cellSizeFor(size, expectedCount), minCellSize);
        // A zero size, as when all sampled boxes are the same point, would divide by zero in
        // `cellOf`. The single cell set above then stays.
        if (std::isnormal(cellSize)) {
            // The extra cell takes the area's far edge: a width of 10 with cells of 2.5 gives 5
            // columns. `cellSizeFor` keeps the quotient within about `kMaxCells`, so it fits an
            // int.
            columns_ = {area.min.x(), cellSize, static_cast<int>(size.x() / cellSize) + 1};
            rows_ = {area.min.y(), cellSize, static_cast<int>(size.y() / cellSize) + 1};
        }
    }

    firstEntries_.assign(static_cast<size_t>(columns_.cellCount) * rows_.cellCount, kNoEntry);
    boxes_.clear();
    entries_.clear();
    oversized_.clear();
}

SpatialGrid::Id SpatialGrid::insert(const Box2d& box) {
    const auto id = static_cast<Id>(boxes_.size());
    const Box2d& stored = boxes_.emplace_back(withoutNaN(box));
    // An empty box still uses up a number, so numbers keep matching the order of insertion.
    if (stored.empty()) return id;

    const int firstColumn = columns_.cellOf(stored.min.x());
    const int lastColumn = columns_.cellOf(stored.max.x());
    const int firstRow = rows_.cellOf(stored.min.y());
    const int lastRow = rows_.cellOf(stored.max.y());
    // A box over 16 by 16 cells is still listed in each; one over 16 by 17 makes 272 entries and
    // goes to the list that `finishQuery` scans in full.
    if ((lastColumn - firstColumn + 1) * (lastRow - firstRow + 1) > kMaxCellsPerBox) {
        oversized_.push_back(id);
        return id;
    }

    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            uint32_t& first = firstEntries_[row * columns_.cellCount + column];
            // The new entry takes over the old head of the cell's list before `first` is pointed
            // at it; the other way round, the rest of the list would be lost.
            entries_.push_back({id, first});
            first = static_cast<uint32_t>(entries_.size() - 1);
        }
    }
    return id;
}

template <class Predicate>
void SpatialGrid::collectRow(int row, double minX, double maxX, const Predicate& accepts,
                             std::vector<Id>& found) const {
    const int lastColumn = columns_.cellOf(maxX);
    for (int column = columns_.cellOf(minX); column <= lastColumn; ++column) {
        for (uint32_t i = firstEntries_[row * columns_.cellCount + column]; i != kNoEntry; i = entries_[i].next) {
            // A box that covers several visited cells is added once for each; `finishQuery`
            // removes the repeats.
            if (accepts(boxes_[entries_[i].id])) found.push_back(entries_[i].id);
        }
    }
}

template <class Predicate>
void SpatialGrid::finishQuery(const Predicate& accepts, std::vector<Id>& found) const {
    for (const Id id : oversized_) {
        if (accepts(boxes_[id])) found.push_back(id);
    }
    // `std::unique` drops neighbouring repeats alone, so the sort must come first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

void SpatialGrid::query(const Box2d& area, std::vector<Id>& found) const {
    found.clear();
    const Box2d bounds = withoutNaN(area);
    if (bounds.empty()) return;

    const auto overlaps = [&](const Box2d& box) { return box.overlaps(bounds); };
    const int lastRow = rows_.cellOf(bounds.max.y());
    for (int row = rows_.cellOf(bounds.min.y()); row <= lastRow; ++row) {
        collectRow(row, bounds.min.x(), bounds.max.x(), overlaps, found);
    }
    finishQuery(overlaps, found);
}

void SpatialGrid::querySegment(const Vec2d& from, const Vec2d& to, std::vector<Id>& found) const {
    queryLine(Line(from, to - from, 1), found);
}

void SpatialGrid::queryRay(const Vec2d& origin, const Vec2d& direction, std::vector<Id>& found) const {
    queryLine(Line(origin, direction, kInfinity), found);
}

void SpatialGrid::queryLine(const Line& line, std::vector<Id>& found) const {
    const Box2d everywhere{{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
    if (!line.isDefined()) {
        // A line that cannot be clipped yields all boxes that are not empty, rather than missing
        // some.
        query(everywhere, found);
        return;
    }

    found.clear();
    const auto touches = [&](const Box2d& box) { return line.touches(box); };
    const Box2d bounds = line.boundsWithin(everywhere);
    const int lastRow = rows_.cellOf(bounds.max.y());
    for (int row = rows_.cellOf(bounds.min.y()); row <= lastRow; ++row) {
        const Box2d band{{-kInfinity, rows_.startOf(row)}, {kInfinity, rows_.startOf(row + 1)}};
        // Clipping to one row limits the columns to those the line crosses there, so a long
        // diagonal does not visit its whole bounding rectangle. The band is widened because
        // `startOf` may round differently from `cellOf`; near a border, both rows are searched.
        const Box2d part = line.boundsWithin(band.widened(slackFor(rows_.origin)));
        if (!part.empty()) collectRow(row, part.min.x(), part.max.x(), touches, found);
    }
    finishQuery(touches, found);
}
