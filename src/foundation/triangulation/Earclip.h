#pragma once

#include <array>
#include <vector>

#include "foundation/geometry/Box2d.h"
#include "foundation/triangulation/EarclipNode.h"
#include "foundation/triangulation/ObjectPool.h"

namespace QJEarclip {

using Ring = std::vector<std::array<float, 2>>;

namespace detail {

/// Ear clipping with indices of type `N`; built for `unsigned short`.
///
/// Each hole is joined to the outline by a bridge, which leaves one ring. Corners whose triangle holds no other part of
/// the ring are then cut off one by one. A ring without such an ear is repaired in passes, and at last split in two.
template <class N>
class Earclip {
public:
    /// Triangulates the first ring, less the others, into `indices`.
    void operator()(const std::vector<Ring>& rings);

    std::vector<N> indices;

private:
    enum class Pass { kPlain, kFiltered, kCured };

    void triangulate(const std::vector<Ring>& rings);

    // Rings
    Node* linkedList(const Ring& ring, bool outer);
    Node* filter(Node* start, Node* end);
    Node* split(Node* a, Node* b);
    [[nodiscard]] RingWalk around(Node* start) const { return {start, start, nodes_.size()}; }
    [[nodiscard]] RingWalk between(Node* first, const Node* last) const { return {first, last, nodes_.size()}; }

    // Holes
    Node* eliminateHoles(const std::vector<Ring>& rings, Node* outer);
    Node* eliminateHole(Node* hole, Node* outer);
    Node* findHoleBridge(Node* hole, Node* outer) const;
    Node* firstVisibleTowards(Node* hole, double hitX, Node* edgeEnd) const;

    // Cutting
    void earclipLinked(Node* ear, Pass pass);
    Node* cutEars(Node* ear);
    [[nodiscard]] bool isEar(Node* ear) const;
    [[nodiscard]] bool isEarHashed(Node* ear) const;
    void addTriangle(const Node* a, const Node* b, const Node* c);

    // Repairs
    Node* cureLocalIntersections(Node* start);
    void splitEarclip(Node* start);
    [[nodiscard]] bool isValidDiagonal(Node* a, Node* b) const;
    [[nodiscard]] bool crossesRing(Node* a, Node* b) const;
    [[nodiscard]] bool ringHolds(Node* start, const Vec2d& point) const;

    // The z order, which large polygons use to find the nodes near an ear
    void fitZOrder(Node* start);
    void sortByZOrder(Node* start);
    [[nodiscard]] int32_t zOrderOf(const Vec2d& point) const;

    ObjectPool<Node> nodes_;
    std::vector<Node*> uncutRings_;  ///< A stack, so that many splits cannot exhaust the thread's own.
    uint32_t pointCount_ = 0;
    bool hashing_ = false;
    Box2d bounds_;
    double scale_ = 0;
};

extern template class Earclip<unsigned short>;

}  // namespace detail

/// Counter-clockwise triangles that cover the first ring less the others, as indices into all rings' points. None if a
/// point is not finite or `N` cannot count them all.
template <class N>
[[nodiscard]] std::vector<N> earclip(const std::vector<Ring>& rings) {
    detail::Earclip<N> clipper;
    clipper(rings);
    return std::move(clipper.indices);
}

}  // namespace QJEarclip
