/*
 * Keeps an overlay's centre twice: as a screen point for the subclasses, and as a translation in
 * the view plane for drawing. Changes of place or scale also empty the cached bounding box.
 */
#include "features/overlays/QJOverlayNode.h"

#include "database/data/pictures/QJImage.h"
#include "features/quads/QJGLImageNode.h"
#include "view/QJView.h"

void QJOverlayNode::getPointSize(Vec2f& size) const {
    if (const auto* picture = dynamic_cast<const QJGLImageNode*>(getChild(0))) picture->getSize(size);
}

Vec2f QJOverlayNode::halfPointSize() const {
    Vec2f size;
    getPointSize(size);
    return size / 2;
}

void QJOverlayNode::setPointPosition(Vec2f point) {
    if (!view_) return;
    pointPosition_ = point;
    // Converts `point` in place, so the screen point has to be stored before this.
    view_->converPointCoordToGLCoord(point);
    matrix_.makeTranslate(point.x(), point.y(), 0);
    boundingBox_.init();
}

void QJOverlayNode::setScale(Vec3f factors) {
    // The factors go to the pictures and not into `matrix_`, which stays a pure translation.
    for (QJNode* picture : getChildren()) picture->setScale(factors);
    boundingBox_.init();
}

QJGLImageNode* QJOverlayNode::addPicture(std::unique_ptr<QJImage> image, float height) {
    auto picture = std::make_unique<QJGLImageNode>(image.release());
    picture->setHeight(height);
    return adoptNode(std::move(picture));
}
