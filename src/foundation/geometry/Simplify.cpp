/*
 * Finds the points that carry a polyline's shape, in two passes over indices. withoutRepeats drops
 * points too close to the one before, then keptIndices drops those of the rest where the line runs
 * straight on. A rule object decides what close and straight mean, and Previous decides which
 * point counts as the one before. The callers use the ascending index list to compact the vector,
 * mark the dropped points or append the indices.
 */
#include "foundation/geometry/Simplify.h"

namespace {

constexpr double kRepeatDistanceSquared = 1e-6;
constexpr double kStraightCosineTolerance = 1e-6;

using Indices = std::vector<size_t>;

Vec3f inSinglePrecision(const Vec3f& v) {
    return v;
}

Vec3f inSinglePrecision(const Vec2d& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), 0};
}

/// What counts as a repeated point and as no turn, when the caller gives no thresholds.
struct FixedRule {
    template <class Point>
    [[nodiscard]] bool repeats(const Point& previous, const Point& point) const {
        return (point - previous).length2() < kRepeatDistanceSquared;
    }

    template <class Point>
    [[nodiscard]] bool runsStraight(const Point& previous, const Point& point, const Point& next) const {
        const float cosine =
            unitVector(inSinglePrecision(point - previous)) * unitVector(inSinglePrecision(next - point));
        return std::abs(cosine - 1) < kStraightCosineTolerance;
    }
};

class ThresholdRule {
public:
    // The angle becomes a cosine once, so runsStraight needs no arc cosine: 60 degrees give 0.5,
    // and a turn of 45 degrees, at 0.707, counts as straight.
    ThresholdRule(float minDistance, float degrees)
        : minDistance_(minDistance), straightCosine_(std::cos(degrees * static_cast<float>(kPi) / 180)) {}

    [[nodiscard]] bool repeats(const Vec2d& previous, const Vec2d& point) const {
        return (point - previous).length() < minDistance_;
    }

    [[nodiscard]] bool runsStraight(const Vec2d& previous, const Vec2d& point, const Vec2d& next) const {
        return unitVector(point - previous) * unitVector(next - point) > straightCosine_;
    }

private:
    float minDistance_;
    float straightCosine_;
};

/// Which point a pass takes as the one before the point it judges.
enum class Previous { kInInput, kLastKept };

template <class Point, class Rule>
Indices withoutRepeats(const std::vector<Point>& points, const Rule& rule, Previous previous) {
    if (points.empty()) return {};
    Indices kept{0};
    for (size_t i = 1; i < points.size(); ++i) {
        // With a minimum distance of 1, points at 0, 0.6 and 1.2 shrink to the first under
        // kInInput, while kLastKept measures 1.2 from 0 and keeps the third.
        const size_t before = previous == Previous::kLastKept ? kept.back() : i - 1;
        if (!rule.repeats(points[before], points[i])) kept.push_back(i);
    }
    return kept;
}

template <class Point, class Rule>
Indices keptIndices(const std::vector<Point>& points, const Rule& rule, Previous previous) {
    Indices distinct = withoutRepeats(points, rule, previous);
    if (distinct.size() < 3) return distinct;

    Indices kept{distinct.front()};
    for (size_t i = 1; i + 1 < distinct.size(); ++i) {
        // kInInput takes the neighbour even if it was just dropped, so a gentle curve of small
        // turns flattens out; kLastKept lets the turns add up until one is kept.
        const size_t before = previous == Previous::kLastKept ? kept.back() : distinct[i - 1];
        if (!rule.runsStraight(points[before], points[distinct[i]], points[distinct[i + 1]])) {
            kept.push_back(distinct[i]);
        }
    }
    kept.push_back(distinct.back());
    return kept;
}

template <class Point, class Rule>
void simplifyInPlace(std::vector<Point>& points, const Rule& rule) {
    const Indices kept = keptIndices(points, rule, Previous::kInInput);
    // Kept indices ascend from 0, so kept[i] is at least i and no read meets a slot that was
    // already overwritten.
    for (size_t i = 0; i < kept.size(); ++i) points[i] = points[kept[i]];
    points.resize(kept.size());
}

}  // namespace

void simplifyCoords(std::vector<Vec3f>& points) {
    simplifyInPlace(points, FixedRule());
}

void simplifyCoords(std::vector<Vec3d>& points) {
    simplifyInPlace(points, FixedRule());
}

void simplifyCoords(std::vector<Vec2d>& points, float minDistance, float angle) {
    simplifyInPlace(points, ThresholdRule(minDistance, angle));
}

void simplifyCoordsMarks(const std::vector<Vec2d>& points, std::vector<char>& marks) {
    marks.resize(points.size());
    const Indices kept = keptIndices(points, FixedRule(), Previous::kInInput);
    auto nextKept = kept.begin();
    for (size_t i = 0; i < points.size(); ++i) {
        // Both sequences ascend, so a single cursor into the kept indices is enough.
        if (nextKept != kept.end() && *nextKept == i) {
            ++nextKept;
        } else {
            marks[i] = 1;
        }
    }
}

void calcSimplifyIndices(const std::vector<Vec2d>& points, float minDistance, float angle, std::vector<int>& indices) {
    if (points.size() < 3) return;
    for (const size_t index : keptIndices(points, ThresholdRule(minDistance, angle), Previous::kLastKept)) {
        indices.push_back(static_cast<int>(index));
    }
}
