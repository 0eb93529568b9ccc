#pragma once

// The linked rings that the ear clipper works on, and its geometric tests. y points up.

#include <cstddef>
#include <cstdint>

#include "foundation/Math.h"

namespace QJEarclip::detail {

struct Node {
    Node(uint32_t pointIndex, double x, double y) : index(pointIndex), position(x, y) {}

    /// Takes the node out of its ring and of the z order. It keeps its own links, which walks go on from.
    void remove() const {
        next->prev = prev;
        prev->next = next;
        if (prevZ) prevZ->nextZ = nextZ;
        if (nextZ) nextZ->prevZ = prevZ;
    }

    [[nodiscard]] double x() const { return position.x(); }
    [[nodiscard]] double y() const { return position.y(); }

    uint32_t index;
    Vec2d position;
    Node* prev = nullptr;
    Node* next = nullptr;
    int32_t z = 0;  ///< The place on the z-order curve; 0 until computed.
    Node* prevZ = nullptr;
    Node* nextZ = nullptr;
    bool keep = false;  ///< Set for a hole of one point, which the filter must leave in.
};

inline void link(Node* from, Node* to) {
    from->next = to;
    to->prev = from;
}

/// Twice the triangle's area, negative when its corners run counter-clockwise.
inline double area(const Vec2d& p, const Vec2d& q, const Vec2d& r) {
    return (q.y() - p.y()) * (r.x() - q.x()) - (q.x() - p.x()) * (r.y() - q.y());
}

inline double area(const Node* p, const Node* q, const Node* r) {
    return area(p->position, q->position, r->position);
}

/// Negative at a convex corner, 0 at a flat one.
inline double cornerArea(const Node* node) {
    return area(node->prev, node, node->next);
}

/// Whether `p` lies in or on the counter-clockwise triangle.
inline bool inTriangle(const Vec2d& a, const Vec2d& b, const Vec2d& c, const Vec2d& p) {
    const auto turnsLeft = [](const Vec2d& u, const Vec2d& v) { return u.x() * v.y() - v.x() * u.y() >= 0; };
    return turnsLeft(c - p, a - p) && turnsLeft(a - p, b - p) && turnsLeft(b - p, c - p);
}

/// Broken outlines can leave links that never lead back to where a walk began.
struct BrokenLinks {};

/// Throws `BrokenLinks` when a loop takes more steps than sound links could need.
class StepLimit {
public:
    explicit StepLimit(size_t steps) : stepsLeft_(steps) {}

    void step() {
        if (stepsLeft_ == 0) throw BrokenLinks();
        --stepsLeft_;
    }

private:
    size_t stepsLeft_;
};

/// The nodes from `first` up to but without `last`, for a range loop; the whole ring if the two are the same.
class RingWalk {
public:
    RingWalk(Node* first, const Node* last, size_t nodeCount) : node_(first), last_(last), limit_(nodeCount) {}

    [[nodiscard]] RingWalk begin() const { return *this; }
    [[nodiscard]] std::nullptr_t end() const { return nullptr; }
    bool operator!=(std::nullptr_t) const { return node_ != nullptr; }
    Node* operator*() const { return node_; }

    void operator++() {
        limit_.step();
        node_ = node_->next == last_ ? nullptr : node_->next;
    }

private:
    Node* node_;
    const Node* last_;
    StepLimit limit_;
};

}  // namespace QJEarclip::detail
