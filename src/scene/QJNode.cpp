/*
 * Keeps a scene node's transform, state and renderer. A transform setter rebuilds the local
 * matrix, multiplies it by the parent's render matrix, or the view's at the root, and repeats the
 * frustum test, whose result `draw` obeys. In a product the left matrix acts first. Children are
 * not visited here, so their render matrices have to be updated after their parent's.
 */
#include "scene/QJNode.h"

#include "render/QJRender.h"
#include "scene/QJNodeGroup.h"
#include "scene/QJNodeStateCache.h"
#include "scene/QJNodeVisitor.h"
#include "view/QJView.h"

namespace {

Vec3f pivotOf(const BoundingBox& box) {
    if (!box.valid()) return {};
    return {(box.xMin() + box.xMax()) * 0.5f, (box.yMin() + box.yMax()) * 0.5f, box.zMin()};
}

}  // namespace

QJNode::QJNode() = default;

QJNode::QJNode(QJData* data) : data_(data) {}

QJNode::~QJNode() {
    if (masked_) QJNode::setMasked(false);
    if (highlight_) QJNode::setHighlight(false);
    // Without a view the renderer is not handed over and is destroyed along with the node.
    if (render_ && view_) QJAddViewRenderToReleaser(view_, std::move(render_));
}

void QJNode::removeFromParent() {
    if (auto* group = dynamic_cast<QJNodeGroup*>(parent_)) group->removeNode(this);
}

void QJNode::apply(QJNodeVisitor* visitor) {
    if (visitor && visitor->support(this)) visitor->accept(this);
}

void QJNode::setMasked(bool masked) {
    masked_ = masked;
    // The cache call receives the node but not the new value, so the flag has to be set first.
    QJMaskedNodeCache(view_, this);
}

void QJNode::setHighlight(bool highlight) {
    highlight_ = highlight;
    QJHighlightNodeCache(view_, this);
}

const BoundingBox& QJNode::getBoundingBox() {
    if (!boundingBox_.valid() && data_) boundingBox_ = data_->getBoundingBox();
    return boundingBox_;
}

const Vec2f& QJNode::getPointRange() {
    // The result is a reference, so it needs an object that outlives the call.
    static const Vec2f none;
    return none;
}

const Vec3f& QJNode::getPointCoord() {
    static const Vec3f none;
    return none;
}

void QJNode::translate(Vec3f offset) {
    translation_ += offset * kSceneUnitsPerMapUnit;
    refreshMatrices();
}

void QJNode::rotate(Vec3f angles) {
    // Angles add up per axis and are not composed as successive turns, so the order of calls makes
    // no difference.
    rotation_ += angles;
    refreshMatrices();
}

void QJNode::scale(Vec3f factors) {
    // Factors multiply: 2 and then 3 gives 6. After a factor of 0, only `setScale` brings the size
    // back.
    scaleFactor_ = componentMultiply(scaleFactor_, factors);
    refreshMatrices();
}

void QJNode::setTranslate(Vec3f translation) {
    translation_ = translation;
    refreshMatrices();
}

void QJNode::setRotate(Vec3f angles) {
    rotation_ = angles;
    refreshMatrices();
}

void QJNode::setScale(Vec3f factors) {
    scaleFactor_ = factors;
    refreshMatrices();
}

void QJNode::refreshMatrices() {
    updateMatrix();
    updateRenderMatrix();
}

void QJNode::updateMatrix() {
    const Vec3f pivot = pivotOf(getBoundingBox());
    // With pivot (5, 2, 2), scale 2, no rotation and translation (1, 0, 0), the point (6, 2, 2)
    // becomes (1, 0, 0), then (2, 0, 0), then (7, 2, 2) and finally (8, 2, 2).
    matrix_ = Matrixf::translate(-pivot) * Matrixf::scale(scaleFactor_) * Matrixf::rotate(rotation_.z(), kAxisZ) *
              Matrixf::rotate(rotation_.y(), kAxisY) * Matrixf::rotate(rotation_.x(), kAxisX) *
              Matrixf::translate(pivot) * Matrixf::translate(translation_);
}

void QJNode::updateMatrix(const Matrixf& matrix) {
    // The addition lasts only until the next transform setter, which rebuilds the matrix from
    // translation, rotation and scale.
    matrix_ = matrix_ * matrix;
}

void QJNode::initRenderMatrix() {
    if (!view_) return;
    Matrixf toScene = matrix_;
    // The walk uses local matrices because the ancestors' render matrices may not be up to date
    // between frames. The frustum test is not repeated.
    for (const QJNode* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        toScene = toScene * ancestor->matrix_;
    renderMatrix_ = toScene * view_->getModelViewProjectionMatrix();
}

void QJNode::updateRenderMatrix() {
    if (parent_) {
        updateRenderMatrix(parent_->renderMatrix_);
    } else if (view_) {
        updateRenderMatrix(view_->getModelViewProjectionMatrix());
    }
}

void QJNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    renderMatrix_.mult(matrix_, parentMatrix);
    applyViewFrustumCull();
}

void QJNode::applyViewFrustumCull() {
    // Without a view the last result stands.
    if (view_) culled_ = view_->getViewFrumCuller()->canCull(view_, this);
}

void QJNode::initRender() {
    if (!render_) render_ = QJCreateRender(this);
}

void QJNode::updateRender() {
    if (render_) render_->update();
}

void QJNode::rebuild() {
    if (render_) render_->reset();
}

void QJNode::draw(char pass) {
    if (render_ && visible_ && !culled_) render_->render(pass);
}

void ReleaseQJNode(QJNode* node) {
    if (node && node->getReferenceCount() == 0) delete node;
}

void* QJGetNodeViewContext(const QJNode* node) {
    return node && node->getView() ? node->getView()->getContext() : nullptr;
}
