/*
 * Tests a layer's markers for overlap on screen, in child order, and converts map points into the
 * layer's frame.
 */
#include "features/markers/QJPointMarkerLayer.h"

#include "features/billboards/CoverPass.h"
#include "features/billboards/QJBillboardNode.h"
#include "scene/QJNodeCoordConversion.h"
#include "view/QJView.h"

void QJPointMarkerLayer::updateNodesCoverStatus() {
    if (!view_) return;
    // One slot for each child, the most that can be accepted when each is tested once.
    std::vector<QJNode*> accepted(getChildrenNumber());
    int count = 0;
    CoverPass pass(view_->getViewPort(), accepted, count, CoverPass::HiddenNodes::kTakeNoSpace);
    for (QJNode* child : getChildren()) {
        if (auto* marker = dynamic_cast<QJBillboardNode*>(child)) pass.test(*marker);
    }
}

std::optional<Vec3d> QJPointMarkerLayer::toLayerCoord(const Vec2d& mapCoord) {
    Vec3d point(mapCoord, 0);
    if (!QJConvertMapCoordToLayerNodeCoord(this, point)) return std::nullopt;
    return point;
}
