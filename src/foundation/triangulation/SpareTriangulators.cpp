/*
 * Offers two independent ways to turn rings into triangles of 16-bit indices. The first cuts ears
 * off a shrinking list of positions and leaves the ring as it is; a candidate corner goes through
 * `Snip`, which tests the other corners with `InsideTriangle`. The second drops repeated points
 * from the caller's rings, feeds what is left to a `monotri::Polygon` and copies its triangles
 * out. Rings and polygon must stay in step there, since the indices count the shortened rings.
 */
#include "foundation/triangulation/SpareTriangulators.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "foundation/monotri/Polygon.h"
#include "foundation/triangulation/Triangulate.h"

namespace {

constexpr size_t kMaxPoints = size_t{std::numeric_limits<unsigned short>::max()} + 1;
constexpr float kMinEarTurn = 1e-10f;

/// Positive when (px, py) lies to the left of the line from a to b.
float turn(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// `places` is shared by all rings of a polygon, so a hole's point that repeats one of the outline
// goes too. A point leaves `ring` exactly when it stays out of `polygon`, which keeps the
// positions in both alike.
void addContour(std::vector<Vec3f>& ring, monotri::PlaceSet& places, monotri::Polygon& polygon) {
    std::vector<unsigned int> repeats;
    for (unsigned int i = 0; i < ring.size(); ++i) {
        if (places.insert(ring[i].x(), ring[i].y())) {
            polygon.addPoint(ring[i].x(), ring[i].y());
        } else {
            repeats.push_back(i);
        }
    }
    removePoints(ring, repeats);
    if (ring.empty()) return;
    polygon.vertexCounts.push_back(static_cast<unsigned int>(ring.size()));
    ++polygon.contourCount;
}

}  // namespace

bool TriangulateProcess(const std::vector<Vec3f>& ring, std::vector<unsigned short>& indices) {
    if (ring.size() < 3 || ring.size() > kMaxPoints) return false;
    std::vector<int> corners(ring.size());
    std::iota(corners.begin(), corners.end(), 0);
    // Only the list of positions is reversed, so the indices still count the caller's ring.
    if (!(Area(ring) > 0)) std::reverse(corners.begin(), corners.end());

    auto count = static_cast<int>(corners.size());
    int tip = count - 1;
    int failures = 0;
    while (count > 2) {
        // Two full rounds without a cut: no corner that remains is an ear.
        if (failures == 2 * count) return false;
        const int before = tip % count;
        tip = (before + 1) % count;
        const int after = (tip + 1) % count;
        if (!Snip(ring, before, tip, after, count, corners.data())) {
            ++failures;
            continue;
        }
        // Must come before the erase, which shifts the later entries. After tip 0 of 5 corners is
        // cut, the next turn tries entries 0, 1, 2 of 4, which were 1, 2, 3.
        for (const int corner : {before, tip, after}) indices.push_back(static_cast<unsigned short>(corners[corner]));
        corners.erase(corners.begin() + tip);
        --count;
        failures = 0;
    }
    return true;
}

bool TriangulateProcessWithHoles(std::vector<Vec3f>& outer, std::vector<Vec3f>* holes, int holeCount,
                                 std::vector<unsigned short>& indices) {
    monotri::Polygon polygon;
    monotri::PlaceSet places;
    addContour(outer, places, polygon);
    for (int i = 0; i < holeCount; ++i) {
        makeVerticesCW(holes[i]);
        addContour(holes[i], places, polygon);
    }
    if (polygon.points.size() > kMaxPoints) return false;

    polygon.closeContours();
    polygon.initializate();
    polygon.triangulation();
    if (polygon.triangles.empty()) return false;

    indices.clear();
    for (const std::vector<unsigned int>& triangle : polygon.triangles) {
        // The polygon's ids run one above the positions.
        for (const unsigned int id : triangle) indices.push_back(static_cast<unsigned short>(id - 1));
    }
    return true;
}

float Area(const std::vector<Vec3f>& ring) {
    // A fan from the first point: products of whole scene coordinates would drown a small ring's area, and its sign.
    float doubleArea = 0;
    for (size_t i = 2; i < ring.size(); ++i) doubleArea += ((ring[i - 1] - ring[0]) ^ (ring[i] - ring[0])).z();
    return doubleArea / 2;
}

bool InsideTriangle(float ax, float ay, float bx, float by, float cx, float cy, float px, float py) {
    return turn(bx, by, cx, cy, px, py) >= 0 && turn(cx, cy, ax, ay, px, py) >= 0 && turn(ax, ay, bx, by, px, py) >= 0;
}

bool Snip(const std::vector<Vec3f>& ring, int u, int v, int w, int count, const int* corners) {
    const Vec3f& a = ring[corners[u]];
    const Vec3f& b = ring[corners[v]];
    const Vec3f& c = ring[corners[w]];
    // Refuses flat and right-turning corners; the value compared is twice the ear's area.
    if (turn(a.x(), a.y(), b.x(), b.y(), c.x(), c.y()) < kMinEarTurn) return false;

    for (int i = 0; i < count; ++i) {
        if (i == u || i == v || i == w) continue;
        const Vec3f& p = ring[corners[i]];
        if (InsideTriangle(a.x(), a.y(), b.x(), b.y(), c.x(), c.y(), p.x(), p.y())) return false;
    }
    return true;
}

void removePoints(std::vector<Vec3f>& ring, const std::vector<unsigned int>& positions) {
    std::vector<bool> removed(ring.size());
    for (const unsigned int position : positions) {
        if (position < ring.size()) removed[position] = true;
    }
    size_t keptCount = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        // `keptCount` never passes `i`, so no unread point is overwritten. Removing 3 and 1 of 5
        // points moves 0, 2 and 4 to the front.
        if (!removed[i]) ring[keptCount++] = ring[i];
    }
    ring.resize(keptCount);
}
