/*
 * Sizes an overlay's picture in screen points and turns that size into a centred quad in view
 * plane units. Construction settles the picture's dimensions, while `init` loads the pixels and
 * builds the first quad; later changes of size or scale reach the quad through `refreshQuad`.
 */
#include "features/quads/QJGLImageNode.h"

#include "database/data/pictures/QJImage.h"
#include "features/quads/QuadSize.h"
#include "scene/resources/QJResourceLoader.h"
#include "view/QJView.h"

QJGLImageNode::QJGLImageNode(QJData* data, QJTextureNodeDisplayMode mode) : QJPictureNode(data, mode, kDefaultHeight) {
    initPointRange();
}

float QJGLImageNode::sizeFactor() const {
    // Only x counts, for both directions, so the proportions hold: 80 x 40 points under factors
    // (0.5, 2, 1) become 40 x 20.
    return getDisplayMode() == QJTextureNodeDisplayMode::kPlain ? scaleFactor_.x() : 1.0f;
}

void QJGLImageNode::getSize(Vec2f& size) const {
    size = Vec2f(getWidth(), getHeight()) * sizeFactor();
}

void QJGLImageNode::setScale(Vec3f factors) {
    QJPictureNode::setScale(factors);
    refreshQuad();
}

void QJGLImageNode::refreshQuad() {
    // Before `init` there is no quad to update, and `init` will build it with whatever size is set
    // by then.
    if (!initialised_) return;
    constructVertices();
    rebuild();
}

const BoundingBox& QJGLImageNode::getBoundingBox() {
    if (!boundingBox_.valid()) {
        for (const Vec3f& corner : vertices_) boundingBox_.expandBy(corner);
    }
    return boundingBox_;
}

void QJGLImageNode::initPointRange() {
    QJImage* image = getImageData();
    if (!image) return;
    // Asks for the dimensions alone, which lets an overlay be measured before its pixels are
    // loaded.
    if (!image->pixels) QJGetSDKImagePointRange(image->name.c_str(), image->width, image->height);
    image->cacheName = image->name;
    pointRange_ = pixelSizeOf(image);
}

void QJGLImageNode::init() {
    QJImage* image = getImageData();
    if (!image) return;
    if (!image->pixels) QJLoadSDKImage(image->name.c_str(), image->width, image->height, &image->pixels);
    image->cacheName = image->name;
    image->optimize();
    constructVertices();
    initialised_ = true;
}

void QJGLImageNode::constructVertices() {
    if (!view_) return;
    Vec2f size = completeSize() * sizeFactor();
    view_->convertPointToGLSize(size);
    buildQuad(size, Anchor::kCentre);
    // Emptied so that the next `getBoundingBox` gathers the new corners; otherwise it would go on
    // returning the old box.
    boundingBox_.init();
}
