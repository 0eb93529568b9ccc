#pragma once

#include <vector>

#include "support/MapBuilder.h"

/// The centre lines of a floor's corridors, which become roads split at every junction.
class Corridors {
public:
    explicit Corridors(FloorBuilder& floor) : floor_(floor) {}

    void addRing(const MapPoints& ring);
    /// Adds a straight corridor whose ends lie on those added before.
    void addPassage(const Vec2d& from, const Vec2d& to);
    /// Lays a road from `point` to the nearest corridor, and returns the node at `point`.
    NodeBuilder connect(const Vec2d& point);
    /// Lays the corridors' own roads. Call it last.
    void finish();

private:
    /// The two ends of a straight piece, then the junctions on it.
    using Stops = MapPoints;

    Vec2d junctionNearest(const Vec2d& point);

    FloorBuilder& floor_;
    std::vector<Stops> pieces_;
};
