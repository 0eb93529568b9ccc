/*
 * Cuts a polygon with holes into triangles and collects their corners as point indices. Each ring
 * of points becomes a circular list of nodes, and bridges then splice the holes into the outline.
 * The resulting ring goes on the stack `uncutRings_`; a ring taken off it is clipped in up to
 * three passes, and the last may push two smaller rings back. Above 80 points the nodes are also
 * linked along a z-order curve, whose bounds must be fitted before any ring is sorted. Broken
 * links end the work by an exception, which operator() catches, keeping the triangles found.
 */
#include "foundation/triangulation/Earclip.h"

#include <algorithm>
#include <limits>

namespace QJEarclip::detail {
namespace {

constexpr size_t kMaxUnhashedPoints = 80;
constexpr double kMaxZCoordinate = 32767;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool isFiniteRing(const Ring& ring) {
    return std::all_of(ring.begin(), ring.end(),
                       [](const auto& p) { return std::isfinite(p[0]) && std::isfinite(p[1]); });
}

// Sums twice the signed area, starting with the closing edge. The unit square (0,0), (1,0), (1,1),
// (0,1) gives 2, from its top edge alone. A ring without area counts as clockwise.
bool runsCounterClockwise(const Ring& ring) {
    double sum = 0;
    for (size_t i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++) {
        const Vec2d from(ring[previous][0], ring[previous][1]);
        const Vec2d to(ring[i][0], ring[i][1]);
        sum += (from.x() - to.x()) * (to.y() + from.y());
    }
    return sum > 0;
}

int sign(double value) {
    return (value > 0) - (value < 0);
}

/// Whether the segments p1-q1 and p2-q2 cross or touch.
bool intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2) {
    const int sideP2 = sign(area(p1, q1, p2));
    const int sideQ2 = sign(area(p1, q1, q2));
    const int sideP1 = sign(area(p2, q2, p1));
    const int sideQ1 = sign(area(p2, q2, q1));
    if (sideP2 != sideQ2 && sideP1 != sideQ1) return true;

    const Box2d first = Box2d::spanning(p1->position, q1->position);
    const Box2d second = Box2d::spanning(p2->position, q2->position);
    return (sideP2 == 0 && first.contains(p2->position)) || (sideQ2 == 0 && first.contains(q2->position)) ||
           (sideP1 == 0 && second.contains(p1->position)) || (sideQ1 == 0 && second.contains(q1->position));
}

/// Whether the line from `a` to `b` sets out into the polygon.
bool locallyInside(const Node* a, const Node* b) {
    // At a convex corner the line must lie between both edges, and may run along one. At a reflex
    // or flat corner the inner side of either edge is enough, but running along an edge does not
    // count.
    if (cornerArea(a) < 0) return area(a, b, a->next) >= 0 && area(a, a->prev, b) >= 0;
    return area(a, b, a->prev) < 0 || area(a, a->next, b) < 0;
}

/// For two nodes in one place: whether the wedge of the polygon at `inner` lies within that at `outer`.
bool wedgeLiesWithin(const Node* inner, const Node* outer) {
    return area(outer->prev, outer, inner->prev) < 0 && area(inner->next, outer, outer->next) < 0;
}

// Convex corners are skipped: in a simple ring, whatever enters the triangle brings a reflex or
// flat corner with it. The triangle's border counts as inside.
bool blocksEar(const Node* node, const Node* ear) {
    return inTriangle(ear->prev->position, ear->position, ear->next->position, node->position) && cornerArea(node) >= 0;
}

// The edge must not be horizontal, or this divides by zero; both callers rule that out. From (0,0)
// to (4,2), height 1 gives x = 2.
double edgeXAt(const Node* from, double y) {
    return from->x() + (y - from->y()) * (from->next->x() - from->x()) / (from->next->y() - from->y());
}

/// Moves bit k to bit 2k.
uint32_t spreadBits(uint32_t bits) {
    // Each step halves the groups of bits and opens gaps between them, so 5 (101) becomes 17
    // (10001). The input must fit in 16 bits.
    bits = (bits | bits << 8) & 0x00FF00FF;
    bits = (bits | bits << 4) & 0x0F0F0F0F;
    bits = (bits | bits << 2) & 0x33333333;
    return (bits | bits << 1) & 0x55555555;
}

}  // namespace

template <class N>
void Earclip<N>::operator()(const std::vector<Ring>& rings) {
    indices.clear();
    size_t total = 0;
    for (const Ring& ring : rings) total += ring.size();
    // Indices run to total - 1, so `unsigned short` allows 65536 points. The test for zero also
    // stops an empty list, which has no front ring to read later.
    if (total == 0 || total - 1 > std::numeric_limits<N>::max()) return;
    if (!std::all_of(rings.begin(), rings.end(), isFiniteRing)) return;

    pointCount_ = 0;
    hashing_ = total > kMaxUnhashedPoints;
    nodes_.reset(total * 3 / 2);
    indices.reserve(3 * (total + 2 * (rings.size() - 1)));
    try {
        triangulate(rings);
    } catch (const BrokenLinks&) {
        // The triangles cut so far are the best there is.
        uncutRings_.clear();
    }
    nodes_.reset();
}

template <class N>
void Earclip<N>::triangulate(const std::vector<Ring>& rings) {
    Node* outer = linkedList(rings.front(), true);
    if (!outer || outer->prev == outer->next) return;
    outer = eliminateHoles(rings, outer);
    if (hashing_) fitZOrder(outer);

    // A ring of n nodes can be split fewer than n times, each time into two.
    StepLimit ringLimit(2 * nodes_.size());
    uncutRings_ = {outer};
    while (!uncutRings_.empty()) {
        ringLimit.step();
        Node* ring = uncutRings_.back();
        uncutRings_.pop_back();
        earclipLinked(ring, Pass::kPlain);
    }
}

/// Links an outline counter-clockwise and a hole clockwise. Null for an empty ring.
template <class N>
Node* Earclip<N>::linkedList(const Ring& ring, bool outer) {
    if (ring.empty()) return nullptr;
    const auto count = static_cast<uint32_t>(ring.size());
    const bool forwards = outer == runsCounterClockwise(ring);

    Node* last = nullptr;
    for (uint32_t step = 0; step < count; ++step) {
        const uint32_t i = forwards ? step : count - 1 - step;
        // Indices count through all rings in their given order, whichever way this one is linked:
        // after an outline of 4 points, those of a hole start at 4.
        Node* node = nodes_.construct(pointCount_ + i, ring[i][0], ring[i][1]);
        link(node, last ? last->next : node);
        if (last) link(last, node);
        last = node;
    }
    pointCount_ += count;

    if (last->position != last->next->position) return last;
    last->remove();
    return last->next;
}

/// Removes repeated and collinear nodes from `start` on to `end`, and all round the ring once there was one. Returns a
/// node that is left.
template <class N>
Node* Earclip<N>::filter(Node* start, Node* end) {
    StepLimit removalLimit(2 * nodes_.size());
    const auto firstNeedless = [this](Node* first, Node* last) -> Node* {
        for (Node* node : between(first, last)) {
            if (!node->keep && (node->position == node->next->position || cornerArea(node) == 0)) return node;
        }
        return nullptr;
    };

    while (Node* needless = firstNeedless(start, end)) {
        removalLimit.step();
        needless->remove();
        // The removal changed the corners on either side, so the scan widens to the whole ring. A
        // ring of two has only flat corners, so without `keep` it shrinks to a single node, where
        // the loop stops.
        start = end = needless->prev;
        if (end == end->next) break;
    }
    return end;
}

/// Joins `a` and `b` by a diagonal that is walked both ways, which parts one ring or unites two. Returns the copy of
/// `b`.
template <class N>
Node* Earclip<N>::split(Node* a, Node* b) {
    Node* aCopy = nodes_.construct(a->index, a->x(), a->y());
    Node* bCopy = nodes_.construct(b->index, b->x(), b->y());
    // Both neighbours are read before link(a, b) overwrites them. Ring 0-1-2-3-4-5 split at a = 0
    // and b = 3 becomes 0-3-4-5 and 3'-0'-1-2, where the primed copies share the index of their
    // originals.
    Node* afterA = a->next;
    Node* beforeB = b->prev;
    link(a, b);
    link(aCopy, afterA);
    link(bCopy, aCopy);
    link(beforeB, bCopy);
    return bCopy;
}

template <class N>
Node* Earclip<N>::eliminateHoles(const std::vector<Ring>& rings, Node* outer) {
    std::vector<Node*> holes;
    for (size_t i = 1; i < rings.size(); ++i) {
        Node* start = linkedList(rings[i], false);
        if (!start) continue;
        start->keep = start == start->next;
        Node* leftmost = start;
        for (Node* node : around(start)) {
            if (node->position < leftmost->position) leftmost = node;
        }
        holes.push_back(leftmost);
    }

    // From left to right, so that a bridge, which leads left, can end on a hole that is already
    // joined.
    std::stable_sort(holes.begin(), holes.end(), [](const Node* a, const Node* b) { return a->x() < b->x(); });
    for (Node* hole : holes) {
        outer = eliminateHole(hole, outer);
        outer = filter(outer, outer->next);
    }
    return outer;
}

/// A hole that finds no bridge is left out, and so gets filled.
template <class N>
Node* Earclip<N>::eliminateHole(Node* hole, Node* outer) {
    Node* bridge = findHoleBridge(hole, outer);
    if (!bridge) return outer;
    Node* wayBack = split(bridge, hole);
    // A bridge can make the corners at its ends flat, so both ends are filtered. If `outer` was
    // the bridge node it may now be gone, and the node returned here takes its place.
    Node* survivor = filter(bridge, bridge->next);
    filter(wayBack, wayBack->next);
    return outer == bridge ? survivor : outer;
}

/// A node of the outline that `hole`, the leftmost node of its ring, can see; null if no edge lies to its left.
template <class N>
Node* Earclip<N>::findHoleBridge(Node* hole, Node* outer) const {
    double hitX = -kInfinity;
    Node* edgeEnd = nullptr;
    for (Node* from : around(outer)) {
        Node* to = from->next;
        // Only edges that run downwards count: on a counter-clockwise outline they have the inside
        // at greater x, where the hole lies. Of their hits, the one nearest to the hole wins.
        if (hole->y() > from->y() || hole->y() < to->y() || from->y() == to->y()) continue;
        const double x = edgeXAt(from, hole->y());
        if (x > hole->x() || x <= hitX) continue;

        hitX = x;
        if (x == hole->x() && hole->y() == from->y()) return from;
        if (x == hole->x() && hole->y() == to->y()) return to;
        edgeEnd = from->x() < to->x() ? from : to;
    }
    if (!edgeEnd || hitX == hole->x()) return edgeEnd;
    return firstVisibleTowards(hole, hitX, edgeEnd);
}

/// The node met first by a line of sight from `hole` that swings from straight left, where it ends at `hitX`, towards
/// `edgeEnd`.
template <class N>
Node* Earclip<N>::firstVisibleTowards(Node* hole, double hitX, Node* edgeEnd) const {
    const Vec2d hit(hitX, hole->y());
    const bool swingsUp = hole->y() < edgeEnd->y();
    // The corners swap with the direction of the swing to keep the triangle counter-clockwise, as
    // inTriangle needs.
    const Vec2d& firstCorner = swingsUp ? hole->position : hit;
    const Vec2d& lastCorner = swingsUp ? hit : hole->position;

    Node* best = edgeEnd;
    double bestTangent = kInfinity;
    for (Node* node : around(edgeEnd)) {
        if (node->x() >= hole->x() || node->x() < edgeEnd->x()) continue;
        if (!inTriangle(firstCorner, edgeEnd->position, lastCorner, node->position)) continue;
        if (!locallyInside(node, hole)) continue;

        // Measures the swing from straight left: seen from (5,1), node (1,0) gives 1/4 and beats
        // (3,0) with 1/2. On a tie the nearer node wins, and of two in one place the one with the
        // inner wedge.
        const double tangent = std::abs(hole->y() - node->y()) / (hole->x() - node->x());
        if (tangent < bestTangent ||
            (tangent == bestTangent && (node->x() > best->x() || wedgeLiesWithin(node, best)))) {
            best = node;
            bestTangent = tangent;
        }
    }
    return best;
}

template <class N>
void Earclip<N>::earclipLinked(Node* ear, Pass pass) {
    // Sorted once per ring: the later passes only take nodes out, and remove() mends the z links.
    // Halves made by splitEarclip start again at kPlain and so get an order of their own.
    if (pass == Pass::kPlain && hashing_) sortByZOrder(ear);
    Node* rest = cutEars(ear);
    if (!rest) return;

    switch (pass) {
        case Pass::kPlain:
            earclipLinked(filter(rest, rest), Pass::kFiltered);
            break;
        case Pass::kFiltered:
            earclipLinked(cureLocalIntersections(filter(rest, rest)), Pass::kCured);
            break;
        case Pass::kCured:
            splitEarclip(rest);
            break;
    }
}

/// Cuts ears for as long as there are any. Returns the rest of the ring, or null when it is used up.
template <class N>
Node* Earclip<N>::cutEars(Node* ear) {
    // `stop` marks where a lap without an ear ends. A counter-clockwise square 0-1-2-3 is entered
    // at node 3: that gives triangle 2-3-0, the walk passes over 0 to 1, and 0-1-2 uses up the
    // ring.
    const Node* stop = ear;
    StepLimit lap(nodes_.size());
    while (ear->prev != ear->next) {
        if (hashing_ ? isEarHashed(ear) : isEar(ear)) {
            addTriangle(ear->prev, ear, ear->next);
            ear->remove();
            // Passing over the next corner avoids a fan of slivers.
            stop = ear = ear->next->next;
            lap = StepLimit(nodes_.size());
        } else {
            lap.step();
            ear = ear->next;
            if (ear == stop) return ear;
        }
    }
    return nullptr;
}

template <class N>
bool Earclip<N>::isEar(Node* ear) const {
    if (cornerArea(ear) >= 0) return false;
    // Needed because between() with equal ends would walk the whole ring, corners included.
    if (ear->next->next == ear->prev) return true;
    for (const Node* node : between(ear->next->next, ear->prev)) {
        if (blocksEar(node, ear)) return false;
    }
    return true;
}

template <class N>
bool Earclip<N>::isEarHashed(Node* ear) const {
    if (cornerArea(ear) >= 0) return false;
    Box2d box = Box2d::spanning(ear->prev->position, ear->next->position);
    box.expandBy(ear->position);
    // Interleaved bits grow with either coordinate, so any point in the box has a z from `lowest`
    // to `highest`. Walking both ways until z leaves that range meets every candidate; blocksEar
    // rejects those outside the triangle.
    const int32_t lowest = zOrderOf(box.min);
    const int32_t highest = zOrderOf(box.max);

    StepLimit limit(2 * nodes_.size());
    const auto blocks = [&](const Node* node) {
        limit.step();
        return node != ear->prev && node != ear->next && blocksEar(node, ear);
    };
    for (const Node* node = ear->nextZ; node && node->z <= highest; node = node->nextZ) {
        if (blocks(node)) return false;
    }
    for (const Node* node = ear->prevZ; node && node->z >= lowest; node = node->prevZ) {
        if (blocks(node)) return false;
    }
    return true;
}

template <class N>
void Earclip<N>::addTriangle(const Node* a, const Node* b, const Node* c) {
    // Each triangle uses up a node, unless broken links keep bringing it back.
    if (indices.size() / 3 >= nodes_.size()) throw BrokenLinks();
    for (const Node* corner : {a, b, c}) indices.push_back(static_cast<N>(corner->index));
}

/// Cuts off the small loops where an edge crosses the next but one.
template <class N>
Node* Earclip<N>::cureLocalIntersections(Node* start) {
    StepLimit lap(nodes_.size());
    Node* node = start;
    do {
        Node* a = node->prev;
        Node* b = node->next->next;
        if (a->position != b->position && intersects(a, node, node->next, b) && locallyInside(a, b) &&
            locallyInside(b, a)) {
            addTriangle(a, node, b);
            node->remove();
            node->next->remove();
            // Moving `start` to the first node past the cut gives the changed ring another full
            // lap.
            node = start = b;
            lap = StepLimit(nodes_.size());
        }
        lap.step();
        node = node->next;
    } while (node != start);
    return filter(node, node);
}

/// Parts the ring along its first valid diagonal, and leaves both halves to be cut.
template <class N>
void Earclip<N>::splitEarclip(Node* start) {
    // If no diagonal is valid, nothing is pushed and the rest of this ring stays without
    // triangles.
    for (Node* a : around(start)) {
        if (a->next->next == a->prev) continue;
        for (Node* b : between(a->next->next, a->prev)) {
            if (a->index == b->index || !isValidDiagonal(a, b)) continue;
            Node* otherHalf = split(a, b);
            Node* half = filter(a, a->next);
            uncutRings_.push_back(filter(otherHalf, otherHalf->next));
            uncutRings_.push_back(half);
            return;
        }
    }
}

template <class N>
bool Earclip<N>::isValidDiagonal(Node* a, Node* b) const {
    if (a->next->index == b->index || a->prev->index == b->index) return false;
    const bool runsInside =
        locallyInside(a, b) && locallyInside(b, a) && (area(a->prev, a, b->prev) != 0 || area(a, b->prev, b) != 0);
    // Two reflex corners in one place: a diagonal of no length parts the ring where it touches
    // itself. Its midpoint is a node of the ring, so the ringHolds test is left out.
    const bool pinchesRing = a->position == b->position && cornerArea(a) > 0 && cornerArea(b) > 0;
    if (!(runsInside || pinchesRing) || crossesRing(a, b)) return false;
    return pinchesRing || ringHolds(a, (a->position + b->position) / 2);
}

template <class N>
bool Earclip<N>::crossesRing(Node* a, Node* b) const {
    const auto isEnd = [&](const Node* node) { return node->index == a->index || node->index == b->index; };
    // Edges that share a point with the diagonal would always count as touching it. Comparing
    // indices passes over those at copies of its ends too.
    for (const Node* from : around(a)) {
        if (!isEnd(from) && !isEnd(from->next) && intersects(from, from->next, a, b)) return true;
    }
    return false;
}

template <class N>
bool Earclip<N>::ringHolds(Node* start, const Vec2d& point) const {
    bool inside = false;
    for (const Node* from : around(start)) {
        // The strict test on one side only counts a node at this very height once where the ring
        // passes through, and keeps horizontal edges from the division in edgeXAt.
        const bool spansHeight = (from->y() > point.y()) != (from->next->y() > point.y());
        if (spansHeight && point.x() < edgeXAt(from, point.y())) inside = !inside;
    }
    return inside;
}

template <class N>
void Earclip<N>::fitZOrder(Node* start) {
    bounds_ = Box2d();
    for (const Node* node : around(start)) bounds_.expandBy(node->position);
    const Vec2d size = bounds_.max - bounds_.min;
    const double side = std::max(size.x(), size.y());
    scale_ = side > 0 ? 1 / side : 0;
}

template <class N>
void Earclip<N>::sortByZOrder(Node* start) {
    std::vector<Node*> sorted;
    for (Node* node : around(start)) {
        // Cached values stay valid because `bounds_` and `scale_` are fixed once per run. Copies
        // made by split() arrive with 0 and are filled in here.
        if (node->z == 0) node->z = zOrderOf(node->position);
        sorted.push_back(node);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) { return a->z < b->z; });
    for (size_t i = 0; i < sorted.size(); ++i) {
        sorted[i]->prevZ = i > 0 ? sorted[i - 1] : nullptr;
        sorted[i]->nextZ = i + 1 < sorted.size() ? sorted[i + 1] : nullptr;
    }
}

template <class N>
int32_t Earclip<N>::zOrderOf(const Vec2d& point) const {
    const Vec2d cell = (point - bounds_.min) * kMaxZCoordinate * scale_;
    const auto bitsOf = [](double coordinate) {
        return spreadBits(static_cast<uint32_t>(std::clamp(coordinate, 0.0, kMaxZCoordinate)));
    };
    // Cell (3, 1) gives 5 | 1 << 1 = 7. With 15 bits per axis the result takes 30, so it stays
    // positive; the clamp holds rounding within that.
    return static_cast<int32_t>(bitsOf(cell.x()) | bitsOf(cell.y()) << 1);
}

// The header declares this instantiation extern, so it must be made here; another `N` would need a
// line of its own.
template class Earclip<unsigned short>;

}  // namespace QJEarclip::detail
