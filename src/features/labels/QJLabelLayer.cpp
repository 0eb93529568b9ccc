/*
 * Chooses which labels take part in the cover test and in what order. Culling by level fills
 * candidates_, the cover mode may then sort it, and one shared pass walks through it. The entries
 * are plain pointers, so the list is dropped when a child is removed and is filled again by the
 * next cull.
 */
#include "features/labels/QJLabelLayer.h"

#include <algorithm>

#include "database/data/points/QJLabel.h"
#include "features/billboards/CoverPass.h"
#include "view/QJView.h"

namespace {

template <class Action>
void forEachLabel(const QJLabelLayer& layer, Action action) {
    // The type is checked before the static cast, so children of other kinds are passed over.
    for (QJNode* child : layer.getChildren()) {
        if (child->getType() == QJ_NODE_LABEL) action(static_cast<QJLabelNode&>(*child));
    }
}

}  // namespace

void QJLabelLayer::setLabelField(QJLabelField field) {
    forEachLabel(*this, [&](QJLabelNode& label) { label.setLabelField(field); });
}

void QJLabelLayer::setFontSize(float size) {
    forEachLabel(*this, [&](QJLabelNode& label) { label.setFontSize(size); });
}

void QJLabelLayer::cullInvisibleNode() {
    candidates_.clear();
    forEachLabel(*this, [&](QJLabelNode& label) {
        label.cullByLevel();
        // The minimum level is stored beside the node so that sorting need not go back to the
        // label data.
        if (label.isPickable()) candidates_.push_back({&label, label.getLabelData()->minLevel});
    });
}

void QJLabelLayer::updateNodesCoverStatus(std::vector<QJNode*>& accepted, int& count) {
    cullInvisibleNode();
    if (coverMode_ == QJLabelCoverMode::kDataOrderFirst) updateNodesCoverStatusDataOrderFirst(accepted, count);
    if (coverMode_ == QJLabelCoverMode::kMinLevelFirst) updateNodesCoverStatusMinLevelFirst(accepted, count);
}

void QJLabelLayer::updateNodesCoverStatusDataOrderFirst(std::vector<QJNode*>& accepted, int& count) {
    if (!view_) return;
    CoverPass pass(view_->getViewPort(), accepted, count);
    // Labels that were culled are not tested, so they claim no space and keep their old covered
    // flag.
    for (const QJMinLevelLabelNode& candidate : candidates_) pass.test(*candidate.node);
}

// Sorts the candidates in place, highest minimum level first: levels 3, 5, 3 become 5, 3, 3, with
// the two threes in their former order.
void QJLabelLayer::updateNodesCoverStatusMinLevelFirst(std::vector<QJNode*>& accepted, int& count) {
    // Stable, so that labels of one level do not trade places from frame to frame.
    std::stable_sort(candidates_.begin(), candidates_.end(), QJNodeSortMinLevel);
    // The shared pass takes the list as it stands, which by now is the sorted order.
    updateNodesCoverStatusDataOrderFirst(accepted, count);
}
