/*
 * Provides the id counters, edge geometry and log output for the triangulator's points and edges.
 * orientation and dist_sqr reduce points to plain coordinate pairs, and UpdateKey passes a new
 * sweep height on to the edge that a tree node holds.
 */
#include "foundation/monotri/Elements.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

#include "foundation/exact/Orientation.h"

namespace monotri {

// Counted up before use, so ids start at 1 and 0 can stand for no edge.
unsigned int l_id = 0;
unsigned int p_id = 0;

void Linebase::reverse() {
    std::swap(endpoints[0], endpoints[1]);
}

void Linebase::setKeyValue(double y) {
    const Pointbase& from = *endpoints[0];
    const Pointbase& to = *endpoints[1];
    // The horizontal case avoids a division by zero. From (0, 0) to (4, 2), height 1 gives 0 + 1 *
    // 4 / 2 = 2, and the reversed edge gives the same.
    key = from.y == to.y ? std::min(from.x, to.x) : from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
}

std::ostream& operator<<(std::ostream& out, const Pointbase& point) {
    constexpr int kFieldWidth = 35;
    return out << point.id << " " << std::right << std::setw(kFieldWidth) << point.x << std::setw(kFieldWidth)
               << point.y << "\n";
}

std::ostream& operator<<(std::ostream& out, const Linebase& edge) {
    out << "Linebase:(" << edge.id << ")\n";
    for (const Pointbase* endpoint : edge.endpoints) {
        if (endpoint) out << *endpoint;
    }
    return out << " Type=" << edge.type << " key value:" << edge.key << "\n";
}

double orientation(const Pointbase& a, const Pointbase& b, const Pointbase& c) {
    return orient2d(a.xy().data(), b.xy().data(), c.xy().data());
}

double dist_sqr(const Pointbase& a, const Pointbase& b) {
    return dist_sqr(a.xy().data(), b.xy().data());
}

double dist_sqr(const double* a, const double* b) {
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
}

void UpdateKey(BTreeNode<Linebase*, double>* node, double y) {
    node->data->setKeyValue(y);
}

void CheckTime(timeval /*start*/, timeval /*end*/) {}

}  // namespace monotri
