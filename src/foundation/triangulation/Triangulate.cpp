#include "foundation/triangulation/Triangulate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "foundation/triangulation/Earclip.h"

namespace {

constexpr int kTriangulationDone = 1;

/// Positive for a counter-clockwise ring, negative for a clockwise one.
double windingOf(const std::vector<Vec3f>& ring) {
    if (ring.empty()) return 0;
    const size_t count = ring.size();
    size_t leftmost = 0;
    for (size_t i = 1; i < count; ++i) {
        if (ring[i].x() < ring[leftmost].x()) leftmost = i;
    }

    const Vec3f arriving = ring[leftmost] - ring[(leftmost + count - 1) % count];
    const Vec3f leaving = ring[(leftmost + 1) % count] - ring[leftmost];
    const float turn = (arriving ^ leaving).z();
    if (turn != 0) return turn;

    const Vec3d origin = ring.front();
    double doubleArea = 0;
    for (size_t i = 2; i < count; ++i) doubleArea += ((Vec3d(ring[i - 1]) - origin) ^ (Vec3d(ring[i]) - origin)).z();
    return doubleArea;
}

/// The same for 0 and -0, which are equal.
uint32_t hashOf(const Vec3f& point) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr int kHalfWidth = 32;
    uint64_t hash = 0;
    for (int i = 0; i < Vec3f::num_components; ++i) {
        uint32_t bits = 0;
        if (point[i] != 0) std::memcpy(&bits, point.ptr() + i, sizeof bits);
        hash = (hash ^ bits) * kGoldenRatio;
        hash ^= hash >> kHalfWidth;
    }
    return static_cast<uint32_t>(hash);
}

/// The positions of up to `capacity` distinct points of one list, in one allocation, since every ring of a map passes
/// through one. Four bytes a slot keep the set of a long ring in the cache; no ring holds 2^32 points.
class PointSet {
public:
    PointSet(const std::vector<Vec3f>& points, size_t capacity)
        : points_(points), slots_(slotCountFor(capacity), kVacant), mask_(slots_.size() - 1) {}

    /// Whether the point at `position` differs from all that were added. One with a NaN equals nothing.
    bool add(size_t position) {
        const Vec3f& point = points_[position];
        if (point.isNaN()) return true;
        for (size_t slot = hashOf(point) & mask_;; slot = (slot + 1) & mask_) {
            if (slots_[slot] == kVacant) {
                slots_[slot] = static_cast<uint32_t>(position);
                return true;
            }
            if (points_[slots_[slot]] == point) return false;
        }
    }

private:
    static constexpr uint32_t kVacant = std::numeric_limits<uint32_t>::max();

    /// A power of two, at least twice the capacity, so that most probes end at once.
    static size_t slotCountFor(size_t capacity) {
        size_t count = 1;
        while (count < 2 * capacity + 1) count *= 2;
        return count;
    }

    const std::vector<Vec3f>& points_;
    std::vector<uint32_t> slots_;
    size_t mask_;
};

QJEarclip::Ring cleanAndFlatten(std::vector<Vec3f>& ring) {
    delReduplicatePoint(ring);
    makeVerticesCCW(ring);
    QJEarclip::Ring flat;
    flat.reserve(ring.size());
    for (const Vec3f& point : ring) flat.push_back({point.x(), point.y()});
    return flat;
}

}  // namespace

int TriangulateProcessEarclip(std::vector<Vec3f>& ring, std::vector<unsigned short>& indices) {
    return TriangulateProcessWithHolesEarclip(ring, nullptr, 0, indices);
}

int TriangulateProcessWithHolesEarclip(std::vector<Vec3f>& outer, std::vector<Vec3f>* holes, int holeCount,
                                       std::vector<unsigned short>& indices) {
    std::vector<QJEarclip::Ring> rings;
    rings.push_back(cleanAndFlatten(outer));
    for (int i = 0; i < holeCount; ++i) rings.push_back(cleanAndFlatten(holes[i]));
    indices = QJEarclip::earclip<unsigned short>(rings);
    return kTriangulationDone;
}

void makeVerticesCCW(std::vector<Vec3f>& ring) {
    if (windingOf(ring) < 0) std::reverse(ring.begin(), ring.end());
}

void makeVerticesCW(std::vector<Vec3f>& ring) {
    if (windingOf(ring) > 0) std::reverse(ring.begin(), ring.end());
}

void delReduplicatePoint(std::vector<Vec3f>& ring) {
    // The kept points move to the front, where the set finds them.
    PointSet kept(ring, ring.size());
    size_t keptCount = 0;
    for (const Vec3f& point : ring) {
        ring[keptCount] = point;
        if (kept.add(keptCount)) ++keptCount;
    }
    ring.resize(keptCount);
}

bool isExsit(const std::vector<Vec3f>& ring, const Vec3f& point) {
    return std::find(ring.begin(), ring.end(), point) != ring.end();
}
