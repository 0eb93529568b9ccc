/*
 * Places a plate and a needle picture near the top left corner and keeps the view's rotation in a
 * matrix of its own, apart from the local matrix that holds the place. `init` has to run before
 * `updatePointPosition`, which needs a picture's size to find the centre.
 */
#include "features/overlays/QJCompassNode.h"

#include "database/data/pictures/QJImage.h"
#include "features/quads/QJGLImageNode.h"
#include "view/QJView.h"

namespace {

// In screen points.
constexpr float kPictureHeight = 32;
constexpr float kTapReach = 64;

}  // namespace

QJCompassNode::QJCompassNode(const char* compassName, const char* plateName)
    : QJOverlayNode(QJ_NODE_COMPASS),
      compassName_(compassName ? compassName : ""),
      plateName_(plateName ? plateName : "") {}

void QJCompassNode::init() {
    // The plate must become child 0, since `getPointSize` measures the first child; without a
    // plate the compass picture is measured instead.
    plateImage_ = addNamedPicture(plateName_);
    compassImage_ = addNamedPicture(compassName_);
}

QJGLImageNode* QJCompassNode::addNamedPicture(const std::string& name) {
    return name.empty() ? nullptr : addPicture(std::make_unique<QJImage>(name.c_str()), kPictureHeight);
}

void QJCompassNode::updatePointPosition(float dx, float dy) {
    // A plate of 32 x 32 points at distances (10, 10) gets its centre at (26, 26).
    setPointPosition(Vec2f(dx, dy) + halfPointSize());
}

const BoundingBox& QJCompassNode::getBoundingBox() {
    // Computed anew on each call from the stored screen point, so it needs no quad and ignores
    // scale.
    const Vec3f centre(pointPosition(), 0);
    const Vec3f reach(kTapReach, kTapReach, 1);
    boundingBox_.set(centre - reach, centre + reach);
    return boundingBox_;
}

void QJCompassNode::updateRenderMatrix(const Matrixf& /*parentMatrix*/) {
    if (view_) rotateMatrix_.makeRotate(view_->getRotate(), kAxisZ);
}

void QJCompassNode::drawCompassImageNode() {
    if (compassImage_) compassImage_->draw(0);
}

void QJCompassNode::drawPlateImageNode() {
    if (plateImage_) plateImage_->draw(0);
}
