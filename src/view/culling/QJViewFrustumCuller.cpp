/*
 * Decides whether a model can be skipped by carrying its box through its ancestors' matrices into
 * the scene and testing it there against the view's frustum.
 */
#include "view/culling/QJViewFrustumCuller.h"

#include "scene/QJNode.h"
#include "view/QJView.h"

namespace {

constexpr unsigned kBoxCornerCount = 8;

BoundingBox boxAround(const BoundingBox& box, const Matrixf& matrix) {
    BoundingBox moved;
    // All eight corners are needed, since a rotation can make any of them the extreme one. The new
    // box may be larger than the model needs, which can only keep a model, not cull one wrongly.
    for (unsigned corner = 0; corner < kBoxCornerCount; ++corner) moved.expandBy(box.corner(corner) * matrix);
    return moved;
}

/// A model is drawn with its layer's matrix, so its own does not count.
BoundingBox boxInScene(QJNode& model) {
    BoundingBox box = model.getBoundingBox();
    for (const QJNode* ancestor = model.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->getMatrix().isIdentity()) box = boxAround(box, ancestor->getMatrix());
    }
    return box;
}

}  // namespace

bool QJDefaultViewFrustumCuller::canCull(QJView* view, QJNode* node) const {
    if (!node || node->getType() != QJ_NODE_MODEL || !node->getVisible()) return false;
    if (!view || !view->getCanFrustumCull() || !node->getBoundingBox().valid()) return false;

    const BoundingBox box = boxInScene(*node);
    return !view->isInFrustum(box._min, box._max);
}
