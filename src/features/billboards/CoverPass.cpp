/*
 * Decides for one candidate after another whether it gets its place on screen or is covered. A
 * candidate's footprint is compared with the claimed ones that the grid finds near it; if it is
 * accepted, it joins the shared list and claims its own space against those that come later. The
 * order of the calls to test is therefore the order of priority.
 */
#include "features/billboards/CoverPass.h"

#include <algorithm>

#include "features/billboards/QJBillboardNode.h"
#include "view/QJView.h"

namespace {

/// In screen points: about the size of a label, so that one meets few cells.
constexpr double kSmallestCell = 48;

/// Relative to the coordinates, and far above the rounding error of a float.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

CoverPass::Footprint::Footprint(QJNode& node) : range(node.getPointRange()) {
    const Vec3f& anchor = node.getPointCoord();
    point.set(anchor.x(), anchor.y());
}

bool CoverPass::Footprint::overlaps(const Footprint& other) const {
    const Vec2f offset = other.point - point;
    // Rows count downwards, and it is the lower of the two that must reach up to the other's point.
    const float reach = offset.y() < 0 ? range.y() : other.range.y();
    // The offset is doubled instead of halving the widths: widths of 40 and 60 with points 50
    // apart give 100 <= 100, which counts as touching.
    return std::abs(2 * offset.x()) <= other.range.x() + range.x() && std::abs(offset.y()) <= reach;
}

Box2d CoverPass::Footprint::bounds() const {
    const Vec2d foot(point);
    const Vec2d size(range);
    // Grows with the coordinates, as float rounding does: a point at (1000, 500) with a size of
    // 100 by 20 gets about 0.016.
    const double slack = kRoundingSlack * (std::abs(foot.x()) + std::abs(foot.y()) + size.x() + size.y());
    const double halfWidth = size.x() / 2 + slack;
    return {foot - Vec2d(halfWidth, size.y() + slack), foot + Vec2d(halfWidth, slack)};
}

CoverPass::CoverPass(const QJViewport& viewport, std::vector<QJNode*>& accepted, int& count, HiddenNodes hiddenNodes)
    : viewport_(viewport), accepted_(accepted), count_(count), hiddenNodes_(hiddenNodes) {
    const Box2d screen{Vec2d(viewport.x, viewport.y), Vec2d(viewport.right(), viewport.bottom())};
    grid_.reset(screen, accepted.size(), kSmallestCell);
    // Nodes accepted by earlier passes claim their space again, since the grid starts out empty.
    for (int i = 0; i < count; ++i) claimSpaceFor(*accepted[i]);
}

void CoverPass::test(QJBillboardNode& candidate) {
    const Footprint footprint(candidate);
    const bool isFirst = count_ == 0;
    // The viewport is checked first, which spares the grid query for nodes that are off screen.
    const bool covered = !isFirst && ((takesSpace(candidate) && isOffScreen(footprint.point)) || isTaken(footprint));
    candidate.setCovered(covered);
    if (!covered) accept(candidate);
}

bool CoverPass::takesSpace(const QJNode& node) const {
    return hiddenNodes_ == HiddenNodes::kLikeAnyOther || node.getVisible();
}

bool CoverPass::isOffScreen(const Vec2f& point) const {
    return point.x() < viewport_.x || point.x() > viewport_.right() || point.y() < viewport_.y ||
           point.y() > viewport_.bottom();
}

bool CoverPass::isTaken(const Footprint& footprint) {
    grid_.query(footprint.bounds(), nearby_);
    return std::any_of(nearby_.begin(), nearby_.end(),
                       [&](SpatialGrid::Id id) { return footprint.overlaps(claimed_[id]); });
}

void CoverPass::accept(QJNode& node) {
    const auto position = static_cast<size_t>(count_++);
    // The list may be longer than the count, in which case the next slot is overwritten.
    if (position >= accepted_.size()) accepted_.resize(position + 1);
    accepted_[position] = &node;
    claimSpaceFor(node);
}

void CoverPass::claimSpaceFor(QJNode& node) {
    // Footprints and grid entries are added together, so that a grid id serves as an index into
    // claimed_.
    if (takesSpace(node)) grid_.insert(claimed_.emplace_back(node).bounds());
}
