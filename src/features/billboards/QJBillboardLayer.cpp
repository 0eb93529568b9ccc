/*
 * Keeps one matrix for a whole layer, which first undoes the zoom and then turns the quads to the
 * camera. It is renewed before the children are updated, because they build their render matrices
 * from it.
 */
#include "features/billboards/QJBillboardLayer.h"

#include "view/QJView.h"

Matrixf QJBillboardLayer::facingMatrix(const QJView& view) {
    return Matrixf::rotate(static_cast<float>(kPi / 2 - view.getIncline()), kAxisX) *
           Matrixf::rotate(-view.getRotate(), kAxisZ);
}

Matrixf QJBillboardLayer::unzoomMatrix(const QJView& view) {
    // At a fit scale of 2 and a scale of 8, quads shrink to a quarter.
    const auto factor = static_cast<float>(view.getFitScale() / view.getScale());
    return Matrixf::scale(factor, factor, factor);
}

void QJBillboardLayer::updateBillboardMatrix() {
    if (view_) billboardMatrix_ = unzoomMatrix(*view_) * facingMatrix(*view_);
}

void QJBillboardLayer::updateRenderMatrix(const Matrixf& parentMatrix) {
    updateBillboardMatrix();
    QJNodeGroup::updateRenderMatrix(parentMatrix);
}
