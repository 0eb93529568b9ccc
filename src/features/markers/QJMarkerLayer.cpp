/*
 * Appends markers and gives each its matrix and render state at once, so its index is the last
 * child's.
 */
#include "features/markers/QJMarkerLayer.h"

void QJMarkerLayer::initRenderMatrix() {
    QJBillboardLayer::initRenderMatrix();
    updateBillboardMatrix();
}

int QJMarkerLayer::addMarker(std::unique_ptr<QJNode> marker) {
    QJNode* child = adoptNode(std::move(marker));
    child->updateRenderMatrix(renderMatrix_);
    child->initRender();
    return getChildrenNumber() - 1;
}
