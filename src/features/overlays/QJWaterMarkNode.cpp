/*
 * Shows one picture near the bottom right corner, either named by the host or drawn by the engine.
 * The place is worked out from the viewport and the picture's size at the time of the call, so
 * `updatePointPosition` has to follow `init`, and must be repeated after a new height or viewport
 * to keep the margins.
 */
#include "features/overlays/QJWaterMarkNode.h"

#include <cmath>

#include "database/data/pictures/QJImage.h"
#include "features/overlays/DefaultWaterMark.h"
#include "features/quads/QJGLImageNode.h"
#include "view/QJView.h"

namespace {

/// In screen points.
constexpr float kDefaultHeight = 16;

float toWholePoint(float coordinate) {
    return std::trunc(coordinate + 0.5f);
}

}  // namespace

QJWaterMarkNode::QJWaterMarkNode(const char* imageName)
    : QJOverlayNode(QJ_NODE_WATER_MARK), imageName_(imageName ? imageName : "") {}

void QJWaterMarkNode::init() {
    auto picture = imageName_.empty() ? drawDefaultWaterMark() : std::make_unique<QJImage>(imageName_.c_str());
    image_ = addPicture(std::move(picture), kDefaultHeight);
}

void QJWaterMarkNode::setHeight(float height) {
    if (!image_) return;
    image_->setHeight(height);
    image_->refreshQuad();
    boundingBox_.init();
}

void QJWaterMarkNode::updatePointPosition(float dx, float dy) {
    if (!view_) return;
    const QJViewport& viewport = view_->getViewPort();
    const Vec2f centre = Vec2f(viewport.width - dx, viewport.height - dy) - halfPointSize();
    setPointPosition({toWholePoint(centre.x()), toWholePoint(centre.y())});
}

const BoundingBox& QJWaterMarkNode::getBoundingBox() {
    if (!boundingBox_.valid() && image_) {
        // The quad lies around the origin, and `matrix_` carries it to its place. Moving just two
        // corners is enough because that matrix only translates.
        const BoundingBox& quad = image_->getBoundingBox();
        if (quad.valid()) boundingBox_.set(quad._min * matrix_, quad._max * matrix_);
    }
    return boundingBox_;
}
