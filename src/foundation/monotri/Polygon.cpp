/*
 * Prepares a polygon for the sweep and runs the three triangulation stages in order. initializate
 * classifies each vertex by its two neighbours, which prev and next find from the running sums in
 * vertexCounts, and queues it. triangulation then adds diagonals, traces the pieces and cuts each
 * one.
 */
#include "foundation/monotri/Polygon.h"

#include <algorithm>
#include <iostream>

namespace monotri {
namespace {

template <class Value>
Value* findIn(const std::map<unsigned int, std::unique_ptr<Value>>& byId, unsigned int id) {
    const auto found = byId.find(id);
    return found != byId.end() ? found->second.get() : nullptr;
}

/// `BOUNDARY` for a point that equals a neighbour.
Type classify(const Pointbase& before, const Pointbase& point, const Pointbase& after) {
    if (before > point && point > after) return REGULAR_DOWN;
    if (before < point && point < after) return REGULAR_UP;
    // The interior lies to the left, so a left turn is convex: (2, 0), (1, 2), (0, 0) gives a
    // positive value and makes the top a START. Three points in line count as reflex.
    const bool convex = orientation(before, point, after) > 0;
    if (before > point && after > point) return convex ? END : MERGE;
    if (before < point && after < point) return convex ? START : SPLIT;
    return BOUNDARY;
}

}  // namespace

Polygon::Polygon(const std::string& path, bool parse) : BDMFile(path, parse) {
    initializate();
}

Polygon::~Polygon() {
    if (debug && logFile.is_open()) std::cout << "Debug info. " << logPath_ << " was saved\n";
}

void Polygon::initializate() {
    if (!hasInput()) return;
    for (const auto& [id, point] : points) {
        const Pointbase* before = findPoint(prev(id));
        const Pointbase* after = findPoint(next(id));
        if (before && after) point->type = classify(*before, *point, *after);
        // The queue stores a copy, so the type must be set first, and a later rotate does not
        // reach it.
        eventQueue.push(*point);
        adjacentEdges[id].insert(id);
    }
}

void Polygon::triangulation() {
    if (!hasInput()) return;
    partition2Monotone();
    searchMonotones();
    for (const Piece& piece : monotonePieces) triangulateMonotone(piece);
}

/// The ids of the contour's first and last point, or zeros.
std::pair<unsigned int, unsigned int> Polygon::contourHolding(unsigned int id) const {
    const auto last = std::lower_bound(vertexCounts.begin(), vertexCounts.end(), id);
    if (id == 0 || last == vertexCounts.end()) return {0, 0};
    // With sums 4 and 7, id 5 finds 7, and its contour runs from 4 + 1 to 7.
    return {last == vertexCounts.begin() ? 1 : *std::prev(last) + 1, *last};
}

unsigned int Polygon::prev(unsigned int id) const {
    const auto [first, last] = contourHolding(id);
    // The test against last catches an unknown id, whose contour is {0, 0}: 9 then gives 0 instead
    // of 8.
    return first < id && id <= last ? id - 1 : last;
}

unsigned int Polygon::next(unsigned int id) const {
    const auto [first, last] = contourHolding(id);
    return id < last ? id + 1 : first;
}

void Polygon::rotate(double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    for (const auto& [id, point] : points) {
        // Copies both values, as the new y still needs the old x.
        const auto [x, y] = point->xy();
        point->x = x * cosine - y * sine;
        point->y = x * sine + y * cosine;
    }
}

void Polygon::setDebugOption(bool on) {
    debug = on;
    if (!on || logFile.is_open()) return;
    logPath_ = prefix + ".log";
    logFile.open(logPath_);
}

Pointbase* Polygon::findPoint(unsigned int id) const {
    return findIn(points, id);
}

Linebase* Polygon::findEdge(unsigned int id) const {
    return findIn(edges, id);
}

}  // namespace monotri
