#pragma once

// The vertices and edges of the monotone-partition triangulator. `Type` and its values are global names: keep this
// folder's headers out of the engine's other headers.

#include <array>
#include <iosfwd>

#include <sys/time.h>

#include "foundation/monotri/SplayTree.h"

/// What an edge is, or what the sweep meets at a vertex. Logs print the numbers.
enum Type {
    UNSET,
    BOUNDARY,      ///< An edge of a contour, or a vertex not yet classified.
    DIAGONAL,      ///< An edge that the sweep added.
    START,         ///< Convex, above both neighbours.
    END,           ///< Convex, below both neighbours.
    MERGE,         ///< Reflex, below both neighbours.
    SPLIT,         ///< Reflex, above both neighbours.
    REGULAR_UP,    ///< The contour rises through it.
    REGULAR_DOWN,  ///< The contour falls through it.
};

namespace monotri {

/// The last edge id given out, and the number of points in the last file read. Being process-wide, they allow only one
/// polygon to be worked on at a time.
extern unsigned int l_id;
extern unsigned int p_id;

/// A vertex. The greater of two is the one that the sweep meets first: the higher, or at equal height the left one.
struct Pointbase {
    [[nodiscard]] std::array<double, 2> xy() const { return {x, y}; }

    bool operator==(const Pointbase& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Pointbase& other) const { return !(*this == other); }
    bool operator<(const Pointbase& other) const { return y < other.y || (y == other.y && x > other.x); }
    bool operator>(const Pointbase& other) const { return other < *this; }

    unsigned int id = 0;  ///< From 1, over all contours.
    double x = 0;
    double y = 0;
    Type type = UNSET;
    bool left = false;  ///< On the left chain of the monotone piece being triangulated.
};

/// A directed edge.
struct Linebase {
    Linebase() = default;
    /// Takes the next id from `l_id`.
    Linebase(Pointbase* from, Pointbase* to, Type edgeType) : id(++l_id), endpoints{from, to}, type(edgeType) {}

    void reverse();
    /// Sets `key` to the x of the edge's line at height `y`; for a horizontal edge, to its left end.
    void setKeyValue(double y);

    unsigned int id = 0;
    std::array<Pointbase*, 2> endpoints{};
    Type type = UNSET;
    double key = 0;
    unsigned int helper = 0;  ///< The last vertex swept that can see this edge to its left.
};

std::ostream& operator<<(std::ostream& out, const Pointbase& point);
std::ostream& operator<<(std::ostream& out, const Linebase& edge);

/// Positive for a left turn, with an exact sign.
[[nodiscard]] double orientation(const Pointbase& a, const Pointbase& b, const Pointbase& c);

[[nodiscard]] double dist_sqr(const Pointbase& a, const Pointbase& b);
[[nodiscard]] double dist_sqr(const double* a, const double* b);

/// Moves a node of the sweep's tree to height `y`.
void UpdateKey(BTreeNode<Linebase*, double>* node, double y);

/// Does nothing: the triangulator reports no timings.
void CheckTime(timeval start, timeval end);

}  // namespace monotri
