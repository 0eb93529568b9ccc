/*
 * Shows one picture as a marker and keeps the marker's anchor, size and point range in step with
 * it. The first image child becomes `quad_` in `onChildAdded`, and the sizing and anchor calls
 * reach the picture through that pointer. Replacing the picture deletes the children, gives the
 * data its new image and adopts a new node, which then becomes the quad in the same way.
 */
#include "features/markers/QJPointImageNode.h"

#include "database/data/points/QJPointImage.h"
#include "features/billboards/QJBillboardLayer.h"
#include "features/quads/QJImageNode.h"
#include "scene/QJNodeCreator.h"
#include "scene/resources/QJResourceLoader.h"

QJDataRef<QJImage> newMarkerImage(const unsigned char* pixels, int width, int height, const char* cacheName) {
    QJDataRef<QJImage> image(new QJImage(pixels, width, height));
    if (cacheName) image->cacheName = cacheName;
    return image;
}

QJPointImageNode::QJPointImageNode(QJData* data)
    : QJPointMarkerNode(data, QJ_NODE_POINT_IMAGE), pointImageData_(dynamic_cast<QJPointImage*>(data)) {
    // Data of another type leaves `pointImageData_` null, and the marker then starts at the
    // origin.
    setPosition(pointImageData_ ? Vec3f(pointImageData_->position) : Vec3f());
}

QJImageNode* QJPointImageNode::getImageNode() const {
    return static_cast<QJImageNode*>(quad_);
}

void QJPointImageNode::changeImage(const unsigned char* pixels, int width, int height, const char* name) {
    if (!pixels) return;
    const QJDataRef<QJImage> image = newMarkerImage(pixels, width, height, name);
    // The old child has to go first: `onChildAdded` takes an image as the quad only while `quad_`
    // is null, so a picture adopted earlier would be passed over.
    deleteAll();
    if (pointImageData_) pointImageData_->addImage(image.get());
    QJNode* child = adoptNode(QJCreateNode(image.get()));
    child->initRender();
    child->updateRenderMatrix();
}

// Runs a size change between a rebuild of the image and a refresh of the marker's own point range,
// which would otherwise still describe the old size.
template <class SetSize>
void QJPointImageNode::resize(SetSize setSize) {
    QJImageNode* image = getImageNode();
    if (!image) return;
    image->rebuild();
    setSize(*image);
    updatePointRange();
}

void QJPointImageNode::setWidth(float width) {
    resize([&](QJImageNode& image) { image.setWidth(width); });
}

void QJPointImageNode::setHeight(float height) {
    resize([&](QJImageNode& image) { image.setHeight(height); });
}

void QJPointImageNode::setGeoSize(float width, float height) {
    resize([&](QJImageNode& image) { image.setGeoSizeNoConstraint(width, height); });
}

void QJPointImageNode::updateRotate(float angle) {
    rotation_.z() = angle;
    updateRotateMatrix();
}

void QJPointImageNode::setAnchorMode(QJPointImageAnchorMode mode) {
    // Stored even without a picture, so that `onChildAdded` can hand it to one that arrives later.
    anchorMode_ = mode;
    if (QJImageNode* image = getImageNode()) {
        const bool stands = mode == QJPointImageAnchorMode::kBottomCentre;
        image->setAnchorType(stands ? QJImageAnchorType::kBottomCentre : QJImageAnchorType::kCentre);
    }
}

Matrixf QJPointImageNode::sizingMatrix() const {
    // The quad makes up for a shrinking that the renderer does not apply, and so grows.
    if (followMapScale_ && view_) return QJBillboardLayer::unzoomMatrix(*view_) * getBillboardMatrix();
    return getBillboardMatrix();
}

void QJPointImageNode::onChildAdded(QJNode& child) {
    // A second image stays an ordinary child, since the first remains the quad until it is
    // removed.
    if (auto* image = dynamic_cast<QJImageNode*>(&child); image && !quad_) {
        quad_ = image;
        image->setDisplayMode(QJTextureNodeDisplayMode::kConstantScreenSize);
        image->setSource(QJLoadPointImage, QJGetPointImagePointRange);
        setAnchorMode(anchorMode_);
    }
    updatePointRange();
}

void QJPointImageNode::onChildRemoved(QJNode& child) {
    QJPointMarkerNode::onChildRemoved(child);
    // Compared first, so that removing some other child leaves the data's image in place.
    if (pointImageData_ && pointImageData_->image == child.getData()) pointImageData_->image = nullptr;
}
