/*
 * Gathers straight corridor pieces and turns each requested point into a junction on the nearest
 * piece. Roads to connected points are laid at once, but the pieces' own roads wait for finish(),
 * so that every junction made before it splits them.
 */
#include "Corridors.h"

#include <algorithm>

#include "foundation/geometry/Segments.h"

namespace {

/// Junctions closer than this become one, which avoids tiny roads.
constexpr double kJunctionSpacing = 0.5;

}  // namespace

void Corridors::addRing(const MapPoints& ring) {
    for (size_t i = 0; i < ring.size(); ++i) pieces_.push_back({ring[i], ring[(i + 1) % ring.size()]});
}

void Corridors::addPassage(const Vec2d& from, const Vec2d& to) {
    pieces_.push_back({junctionNearest(from), junctionNearest(to)});
}

NodeBuilder Corridors::connect(const Vec2d& point) {
    floor_.walk({junctionNearest(point), point});
    return floor_.nodeAt(point);
}

Vec2d Corridors::junctionNearest(const Vec2d& point) {
    Vec2d foot;
    const auto distanceTo = [&](const Stops& piece) { return pt_distance_to_line(point, piece[0], piece[1], foot); };
    // At least one piece must exist here, as the minimum of an empty list cannot be dereferenced.
    Stops& nearest = *std::min_element(pieces_.begin(), pieces_.end(),
                                       [&](const Stops& a, const Stops& b) { return distanceTo(a) < distanceTo(b); });
    // The search left foot on whichever piece it measured last.
    pt_distance_to_line(point, nearest[0], nearest[1], foot);
    for (const Vec2d& stop : nearest) {
        if ((stop - foot).length() < kJunctionSpacing) return stop;
    }
    return nearest.emplace_back(foot);
}

void Corridors::finish() {
    for (Stops& stops : pieces_) {
        // A copy, since sorting moves the elements.
        const Vec2d start = stops.front();
        std::sort(stops.begin(), stops.end(),
                  [&](const Vec2d& a, const Vec2d& b) { return (a - start).length2() < (b - start).length2(); });
        floor_.walk(stops);
    }
}
