/*
 * Keeps the quad of a picture in proportion: setting one side derives the other from the current
 * point range, or from the image while the range has no proportions. A width that is still unknown
 * is worked out from the height when the corners are built.
 */
#include "features/quads/QJPictureNode.h"

#include "database/data/pictures/QJImage.h"
#include "features/quads/QuadSize.h"

QJPictureNode::QJPictureNode(QJData* data, QJTextureNodeDisplayMode mode, float height)
    : QJTextureNode(data), image_(dynamic_cast<QJImage*>(data)), size_(kUnsized, height) {
    type_ = QJ_NODE_IMAGE;
    setDisplayMode(mode);
}

void QJPictureNode::setWidth(float width) {
    const Vec2f shape = shapeOf(pointRange_, image_);
    // With a shape of 60 x 30, width 100 gives height 50. Without proportions the height is kept
    // and the width becomes 0, so that `completeSize` tries again.
    setSize(hasProportions(shape) ? Vec2f(usableLength(width), heightFor(width, shape)) : Vec2f(0, getHeight()));
}

void QJPictureNode::setHeight(float height) {
    setSize({widthFor(height, shapeOf(pointRange_, image_)), usableLength(height)});
}

Vec2f QJPictureNode::completeSize() {
    if (getWidth() <= 0) setHeight(getHeight());
    return size_;
}

void QJPictureNode::draw(char pass) {
    lazzyInit();
    QJTextureNode::draw(pass);
}
