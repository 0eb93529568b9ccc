/*
 * Places, turns and sizes the pictures of a location marker. The position goes into a translation
 * matrix, the heading into a separate rotation matrix, and a size request becomes one factor
 * applied to every picture. Measured sizes are then read back, as the next request is worked out
 * relative to them. Picking and bounds go over the same child pictures as scaling does.
 */
#include "features/markers/QJLocationNode.h"

#include <algorithm>
#include <limits>

#include "database/data/pictures/QJImage.h"
#include "features/billboards/QJBillboardLayer.h"
#include "features/quads/QJImageNode.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/resources/QJResourceLoader.h"
#include "view/QJView.h"

std::unique_ptr<QJImageNode> createLocationImageNode(const char* name) {
    if (!name || !*name) return nullptr;
    const QJDataRef<QJImage> image(new QJImage(name));
    auto node = std::make_unique<QJImageNode>(image.get(), QJTextureNodeDisplayMode::kConstantScreenSize);
    node->setAnchorType(QJImageAnchorType::kCentre);
    node->setSource(QJLoadSDKImage, QJGetSDKImagePointRange);
    return node;
}

QJLocationNode::QJLocationNode(const char* domeName, const char* pointerName)
    : QJBillboardNode(nullptr, QJ_NODE_LOCATION),
      domeName_(domeName ? domeName : ""),
      pointerName_(pointerName ? pointerName : ""),
      height_(QJImageNode::kDefaultHeight) {}

void QJLocationNode::init() {
    dome_ = adoptNode(createLocationImageNode(domeName_.c_str()));
    pointer_ = adoptNode(createLocationImageNode(pointerName_.c_str()));
    // Gives the pictures their widths.
    setHeight(height_);
}

template <class Action>
void QJLocationNode::forEachImage(Action action) {
    for (QJNode* child : getChildren()) {
        if (auto* image = dynamic_cast<QJImageNode*>(child)) action(*image);
    }
}

void QJLocationNode::setPosition(const Vec3f& position) {
    anchor_ = position;
    updateMatrix();
}

bool QJLocationNode::updatePositionByMapCoord(int gid, int /*unused*/, const Vec3d& mapPoint) {
    const QJSceneNode* scene = view_ ? view_->getSceneNode() : nullptr;
    // A copy, because the conversion works in place; the marker moves only if it succeeds.
    Vec3d point = mapPoint;
    if (!scene || !QJConvertMapCoordToLayerGroupNodeCoord(scene->getLayerGroupNodeByDataID(gid), point)) return false;
    setPosition(point);
    return true;
}

void QJLocationNode::updateRotate(float degrees) {
    heading_ = degrees;
    updateRotateMatrix();
}

void QJLocationNode::updateRotateMatrix() {
    // Under an orthographic camera this depends on the zoom as well as the heading, so
    // updateRenderMatrix computes it again.
    rotateMatrix_ = orthographicUnzoom() * Matrixf::rotate(static_cast<float>(toRadians(heading_)), kAxisZ);
}

Matrixf QJLocationNode::orthographicUnzoom() const {
    const bool isOrthographic = view_ && view_->getProjectionMode() != ProjectionMode::kPerspective;
    return isOrthographic ? QJBillboardLayer::unzoomMatrix(*view_) : Matrixf();
}

void QJLocationNode::scaleImages(float factor) {
    // With height_ at 64, setHeight(32) arrives here as 0.5. The check also stops the NaN or
    // infinity that a division by a zero size gives.
    if (!std::isfinite(factor) || factor <= 0) return;
    forEachImage([&](QJImageNode& image) {
        image.rebuild();
        image.setHeight(factor * image.getHeight());
    });
    updateWidthHeight();
}

void QJLocationNode::updateWidthHeight() {
    // Without pictures both stay at this negative value, so a later positive size yields a factor
    // that scaleImages ignores.
    width_ = height_ = std::numeric_limits<float>::lowest();
    forEachImage([&](const QJImageNode& image) {
        width_ = std::max(width_, image.getWidth());
        height_ = std::max(height_, image.getHeight());
    });
}

void QJLocationNode::drawDomeImageNode() {
    if (dome_) dome_->draw(0);
}

void QJLocationNode::drawPointerImageNode() {
    if (pointer_) pointer_->draw(0);
}

const BoundingBox& QJLocationNode::getBoundingBox() {
    // Started afresh on each call, so the returned reference shows the new box after the next one.
    boundingBox_.init();
    forEachImage([&](const QJImageNode& image) { expandBoxByQuad(&image); });
    return boundingBox_;
}

void QJLocationNode::apply(QJTriangleFunctor* functor) {
    forEachImage([&](const QJImageNode& image) { feedQuad(&image, functor); });
}

void QJLocationNode::updateMatrix() {
    matrix_.makeTranslate(anchor_);
    // Without a layer there are no matrices to place the pictures with, and only the translation
    // is set.
    if (getLayer()) placeQuads(getBillboardMatrix(), getLayer()->getRenderMatrix());
}

void QJLocationNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    updateRotateMatrix();
    QJBillboardNode::updateRenderMatrix(parentMatrix);
}

void QJLocationNode::onChildRemoved(QJNode& child) {
    // The children own the pictures; a pointer left behind would be drawn after its picture is
    // gone.
    if (&child == dome_) dome_ = nullptr;
    if (&child == pointer_) pointer_ = nullptr;
}
