#include "features/quads/QJGLImageNode.h"

#include "database/data/pictures/QJImage.h"
#include "features/quads/QuadSize.h"
#include "scene/QJResourceLoader.h"
#include "view/QJView.h"

QJGLImageNode::QJGLImageNode(QJData* data, QJTextureNodeDisplayMode mode) : QJPictureNode(data, mode, kDefaultHeight) {
    initPointRange();
}

void QJGLImageNode::getSize(Vec2f& size) const {
    const float factor = getDisplayMode() == QJTextureNodeDisplayMode::kPlain ? scaleFactor_.x() : 1.0f;
    size.set(factor * getWidth(), factor * getHeight());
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
    Vec2f size = completeSize();
    view_->convertPointToGLSize(size);
    buildQuad(size, Anchor::kCentre);
    boundingBox_.init();
}
