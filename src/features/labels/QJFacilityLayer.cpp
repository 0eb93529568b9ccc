/*
 * Lets the facilities compete for the screen after the nodes already in the list; without a view,
 * their covered flags stay as they are.
 */
#include "features/labels/QJFacilityLayer.h"

#include "features/billboards/CoverPass.h"
#include "features/labels/QJFacilityNode.h"
#include "view/QJView.h"

void QJFacilityLayer::updateNodesCoverStatus(std::vector<QJNode*>& accepted, int& count) {
    if (!view_) return;
    CoverPass pass(view_->getViewPort(), accepted, count);
    for (QJNode* child : getChildren()) {
        if (child->getType() == QJ_NODE_FACILITY) pass.test(static_cast<QJFacilityNode&>(*child));
    }
}
