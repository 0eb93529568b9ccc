// The compass, the watermark and the background: what the view draws besides the map.

#include "features/overlays/QJBackgroundNode.h"
#include "features/overlays/QJCompassNode.h"
#include "features/overlays/QJWaterMarkNode.h"
#include "view/QJView.h"

namespace {

/// From the edges of the screen, in screen points. The watermark touches the bottom edge.
constexpr float kMargin = 6;

// The margins passed here stay the same whatever the overlay's scale, so `rescaleOverlays` can run
// this again after each change of scale.
void placeInCorner(QJOverlayNode& overlay) {
    overlay.updatePointPosition(kMargin, overlay.getType() == QJ_NODE_COMPASS ? kMargin : 0);
}

// The group takes the node over first, and the later steps go through the pointer that `adoptNode`
// returns, since `newOverlay` must not be used after the move. The caller gets a pointer that it
// must not delete.
template <class Overlay>
Overlay* addTo(QJNodeGroup& group, std::unique_ptr<Overlay> newOverlay) {
    Overlay* overlay = group.adoptNode(std::move(newOverlay));
    overlay->init();
    overlay->updateRenderMatrix(Matrixf());
    placeInCorner(*overlay);
    overlay->initRender();
    return overlay;
}

// The search goes by runtime type in child order, so of two matching overlays the earlier child is
// returned. A missing group or no match gives null.
template <class Overlay>
Overlay* firstIn(const QJNodeGroup* group) {
    if (!group) return nullptr;
    for (QJNode* child : group->getChildren()) {
        if (auto* overlay = dynamic_cast<Overlay*>(child)) return overlay;
    }
    return nullptr;
}

}  // namespace

QJNodeGroup& QJView::getOrCreateOverlayGroup() {
    if (!overlayGroup_) {
        overlayGroup_ = std::make_unique<QJNodeGroup>();
        // The group gets its view before `addTo` puts a node into it and calls `init` on that
        // node.
        overlayGroup_->setView(this);
    }
    return *overlayGroup_;
}

QJCompassNode* QJView::createCompass(const char* compassImage, const char* plateImage) {
    return addTo(getOrCreateOverlayGroup(), std::make_unique<QJCompassNode>(compassImage, plateImage));
}

QJWaterMarkNode* QJView::createWaterMark(const char* image) {
    return addTo(getOrCreateOverlayGroup(), std::make_unique<QJWaterMarkNode>(image));
}

QJCompassNode* QJView::getQJCompassNode() const {
    return firstIn<QJCompassNode>(getOverlayGroup());
}

QJWaterMarkNode* QJView::getQJWaterMarkNode() const {
    return firstIn<QJWaterMarkNode>(getOverlayGroup());
}

void QJView::rescaleOverlays(const QJViewport& reference) {
    if (!overlayGroup_) return;
    // The shorter side decides. A landscape view of 800 by 600 against a reference of 400 by 300
    // gives 600 / 300 = 2. The factor is measured from `reference` and not from the previous
    // factor.
    const float factor =
        viewport_.width >= viewport_.height ? viewport_.height / reference.height : viewport_.width / reference.width;
    for (QJNode* child : overlayGroup_->getChildren()) {
        auto* overlay = dynamic_cast<QJOverlayNode*>(child);
        if (!overlay) continue;
        overlay->setScale(Vec3f(factor, factor, factor));
        placeInCorner(*overlay);
    }
}

void QJView::addBackground(int width, int height, const unsigned char* pixels, unsigned byteCount) {
    // Unusable input returns before the assignment below, so the present background stays.
    if (width <= 0 || height <= 0 || !pixels) return;
    background_ = std::make_unique<QJBackgroundNode>();
    background_->setView(this);
    background_->initImage(width, height, pixels, byteCount);
    background_->initRender();
}

void QJView::removeBackground() {
    background_.reset();
}
