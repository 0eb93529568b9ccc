#pragma once

#include <vector>

#include "foundation/SpatialGrid.h"

class QJBillboardNode;
class QJNode;
struct QJViewport;

/// Hands out the screen to nodes, first come, first served, so that no two of those that show overlap.
///
/// A node is covered when its point lies outside the viewport, or when its rectangle overlaps or touches that of an
/// accepted node. The very first node is accepted wherever it lies.
class CoverPass {
public:
    /// How nodes that are not visible take part.
    enum class HiddenNodes {
        kLikeAnyOther,
        /// They may be covered by others, but cover none and are not tested against the viewport.
        kTakeNoSpace,
    };

    /// Carries on a pass in which the first `count` entries of `accepted` have their places. The nodes that it accepts
    /// follow them, and `count` is kept up to date. The list should have room for all candidates. All three
    /// arguments must outlive the pass.
    CoverPass(const QJViewport& viewport, std::vector<QJNode*>& accepted, int& count,
              HiddenNodes hiddenNodes = HiddenNodes::kLikeAnyOther);

    /// Sets or clears the node's covered flag.
    void test(QJBillboardNode& candidate);

private:
    /// What a node takes up on screen: it stands on `point`, centred across.
    struct Footprint {
        explicit Footprint(QJNode& node);

        [[nodiscard]] bool overlaps(const Footprint& other) const;
        /// A little larger than the rectangle, so that the grid finds all that `overlaps` accepts after its rounding.
        [[nodiscard]] Box2d bounds() const;

        Vec2f point;
        Vec2f range;
    };

    [[nodiscard]] bool takesSpace(const QJNode& node) const;
    [[nodiscard]] bool isOffScreen(const Vec2f& point) const;
    [[nodiscard]] bool isTaken(const Footprint& footprint);
    void accept(QJNode& node);
    void claimSpaceFor(QJNode& node);

    const QJViewport& viewport_;
    std::vector<QJNode*>& accepted_;
    int& count_;
    HiddenNodes hiddenNodes_;
    /// By their ids in `grid_`.
    std::vector<Footprint> claimed_;
    SpatialGrid grid_;
    std::vector<SpatialGrid::Id> nearby_;
};
