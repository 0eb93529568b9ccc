/*
 * Places a marker's quad: the anchor, raised by the height of the offset mode, gives the node's
 * matrix, and the quad is placed under the layer's render matrix. Changes of position or offset go
 * through `updateMatrix`, while a new parent matrix comes in through `updateRenderMatrix`.
 * Subclasses set `quad_`; without it nothing is drawn and the point range stays as it was.
 */
#include "features/markers/QJPointMarkerNode.h"

#include "features/billboards/QJBillboardLayer.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/QJTextureNode.h"

void QJPointMarkerNode::setPosition(const Vec3f& position) {
    anchor_ = position;
    updateMatrix();
}

void QJPointMarkerNode::updatePositionByMapCoord(const Vec2d& mapCoord) {
    // The 0 only feeds the conversion. Of the result, x and y are used and z is dropped.
    Vec3d point(mapCoord, 0);
    if (!view_ || !QJConvertMapCoordToLayerNodeCoord(getLayer(), point)) return;
    updatePositionByLayerCoord({static_cast<float>(point.x()), static_cast<float>(point.y())});
}

void QJPointMarkerNode::setOffsetMode(QJPointMarkerOffsetMode mode) {
    if (mode == offsetMode_) return;
    offsetMode_ = mode;
    updateMatrix();
}

void QJPointMarkerNode::setUserOffset(float height) {
    // Stored whatever the mode, so a height set earlier takes effect as soon as `kUserOffset` is
    // chosen.
    userOffset_ = height * kSceneUnitsPerMapUnit;
    updateMatrix();
}

float QJPointMarkerNode::getOffsetZ() const {
    switch (offsetMode_) {
        case QJPointMarkerOffsetMode::kAboveModels:
            return kHeightAboveModels;
        case QJPointMarkerOffsetMode::kAboveFloor:
            return kHeightAboveFloor;
        default:
            return userOffset_;
    }
}

void QJPointMarkerNode::updateRotateMatrix() {
    rotateMatrix_.makeRotate(static_cast<float>(toRadians(rotation_.z())), kAxisZ);
}

void QJPointMarkerNode::updatePointRange() {
    if (quad_) pointRange_ = quad_->getPointRange();
}

const BoundingBox& QJPointMarkerNode::getBoundingBox() {
    // Emptied on each call, since the quad turns with the camera and its old extent would
    // otherwise stay in the box.
    boundingBox_.init();
    expandBoxByQuad(quad_);
    return boundingBox_;
}

void QJPointMarkerNode::apply(QJTriangleFunctor* functor) {
    feedQuad(quad_, functor);
}

void QJPointMarkerNode::updateMatrix() {
    // With `kAboveFloor`, an anchor at z 50 puts the marker at z 250. The anchor itself is not
    // raised, so repeated updates never add the height twice.
    matrix_.makeTranslate(anchor_ + kAxisZ * getOffsetZ());
    if (getLayer()) placeQuads(sizingMatrix(), getLayer()->getRenderMatrix());
}

void QJPointMarkerNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    updateRotateMatrix();
    updatePointCoord(parentMatrix);
    placeQuads(sizingMatrix(), parentMatrix);
}

void QJPointMarkerNode::drawNodes(char pass) {
    if (pass == 0 && quad_ && visible_ && !isCovered()) quad_->draw(pass);
}

void QJPointMarkerNode::getCenterPointCoord(Vec2f& point) {
    const BoundingBox& box = getBoundingBox();
    projectFromLayer(box.valid() ? box.center() : anchor_, point);
}

void QJPointMarkerNode::projectFromLayer(const Vec3f& layerPoint, Vec2f& point) const {
    if (!getLayer()) return;
    const Vec3f onScreen = toScreen(layerPoint, getLayer()->getRenderMatrix());
    point.set(onScreen.x(), onScreen.y());
}

void QJPointMarkerNode::onChildRemoved(QJNode& child) {
    // Keeps drawing and sizing from reaching a removed quad, and lets the next suitable child take
    // its place.
    if (&child == quad_) quad_ = nullptr;
}
