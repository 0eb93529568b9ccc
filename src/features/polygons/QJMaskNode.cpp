/*
 * Builds a rectangle around the origin on the first draw that finds a masked node in the view,
 * while the local matrix carries it to its screen point.
 */
#include "features/polygons/QJMaskNode.h"

#include "scene/QJNodeStateCache.h"
#include "view/QJView.h"

void QJMaskNode::setPointPosition(Vec2f point) {
    if (!view_) return;
    view_->converPointCoordToGLCoord(point);
    position_ = Vec3f(point, 0);
    matrix_.makeTranslate(position_);
}

void QJMaskNode::init() {
    constructVertices();
    initialized_ = true;
}

void QJMaskNode::lazzyInit() {
    if (!initialized_) init();
}

void QJMaskNode::constructVertices() {
    if (!view_) return;
    // A copy, because the conversion overwrites its argument and `size_` must stay in screen
    // points.
    Vec2f size = size_;
    view_->convertPointToGLSize(size);
    const float x = size.x() / 2;
    const float y = size.y() / 2;
    vertices_ = {{-x, y, 0}, {-x, -y, 0}, {x, y, 0}, {x, -y, 0}};
    indices_ = {0, 1, 2, 1, 3, 2};
}

void QJMaskNode::draw(char pass) {
    if (QJIsMaskedNodeEmpty(view_)) return;
    lazzyInit();
    QJNode::draw(pass);
}
