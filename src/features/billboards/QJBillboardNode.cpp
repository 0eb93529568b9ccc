/*
 * Places, draws and picks the quads of a node that stands at an anchor in its layer. A matrix
 * update first projects the anchor to the screen, where cover passes read it, and then hands the
 * combined matrix to the children. Picking repeats that chain without the layer's own matrix, so
 * its results are in the layer's frame.
 */
#include "features/billboards/QJBillboardNode.h"

#include "features/billboards/QJBillboardLayer.h"
#include "scene/QJNodeVisitor.h"
#include "scene/QJTextureNode.h"
#include "view/QJView.h"

namespace {

bool isBuilt(const QJTextureNode* quad) {
    return quad && quad->getVertices().size() == QJTextureNode::kCornerCount;
}

}  // namespace

void QJBillboardNode::setParent(QJNode* parent) {
    // Kept as a typed pointer so that the cast is not repeated at every matrix update; it becomes
    // null when the node is detached.
    layer_ = dynamic_cast<QJBillboardLayer*>(parent);
    QJNodeGroup::setParent(parent);
}

const Matrixf& QJBillboardNode::getBillboardMatrix() const {
    static const Matrixf identity;
    return layer_ ? layer_->getBillboardMatrix() : identity;
}

Vec3f QJBillboardNode::toScreen(const Vec3f& point, const Matrixf& layerMatrix) const {
    if (!view_) return {};
    Vec3f onScreen = point * layerMatrix;
    view_->convertGLCoordToPointCoord(onScreen);
    return onScreen;
}

void QJBillboardNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    updatePointCoord(parentMatrix);
    placeQuads(getBillboardMatrix(), parentMatrix);
}

void QJBillboardNode::placeQuads(const Matrixf& billboard, const Matrixf& layerMatrix) {
    // Points are multiplied from the left, so the quad is turned about its own origin before the
    // local matrix moves it. The other way round, it would swing about the layer's origin.
    renderMatrix_ = billboard * matrix_ * layerMatrix;
    updateNodesRenderMatrix(renderMatrix_);
}

void QJBillboardNode::draw(char pass) {
    if (pickable_ && !covered_) QJNodeGroup::draw(pass);
}

Matrixf QJBillboardNode::quadToLayer(const QJTextureNode& quad) const {
    // The quad's own perspective matrix comes first, in the place nearest to its vertices.
    return quad.getPerspectiveMatrix() * pickingMatrix() * matrix_;
}

void QJBillboardNode::expandBoxByQuad(const QJTextureNode* quad) {
    // The corners are looked up by number, so a quad without its full set of vertices must be left
    // out.
    if (!isBuilt(quad)) return;
    const Matrixf toLayer = quadToLayer(*quad);
    for (const Vec3f& corner : quad->getVertices()) boundingBox_.expandBy(corner * toLayer);
}

void QJBillboardNode::feedQuad(const QJTextureNode* quad, QJTriangleFunctor* functor) const {
    if (!functor || !isBuilt(quad)) return;
    const Matrixf toLayer = quadToLayer(*quad);
    const auto corner = [&](QJTextureNode::Corner which) { return quad->getVertices()[which] * toLayer; };
    // These two corners belong to both triangles and are transformed once.
    const Vec3f bottomLeft = corner(QJTextureNode::kBottomLeft);
    const Vec3f topRight = corner(QJTextureNode::kTopRight);
    functor->intersectFunc(this, corner(QJTextureNode::kTopLeft), bottomLeft, topRight);
    functor->intersectFunc(this, bottomLeft, corner(QJTextureNode::kBottomRight), topRight);
}
