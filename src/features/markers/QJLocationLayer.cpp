/*
 * Builds location markers, creating their pictures before they join the layer, and refreshes the
 * billboard matrix only while there is a view.
 */
#include "features/markers/QJLocationLayer.h"

#include "features/markers/QJLocationNode.h"

int QJLocationLayer::addLocationNode(const char* domeName, const char* pointerName) {
    if (!domeName || !*domeName) return kNoMarker;
    auto marker = std::make_unique<QJLocationNode>(domeName, pointerName);
    marker->init();
    return addMarker(std::move(marker));
}

void QJLocationLayer::updateBillboardMatrix() {
    if (view_) billboardMatrix_ = facingMatrix(*view_);
}
