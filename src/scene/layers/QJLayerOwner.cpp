/*
 * Puts newly created layers into the tree and keeps them listed, oldest first, for
 * `getOrCreateLayer` to search.
 */
#include "scene/layers/QJLayerOwner.h"

#include <algorithm>

QJNode* QJLayerOwner::addCreatedLayer(std::unique_ptr<QJNode> layer, int position) {
    if (!layer) return nullptr;
    QJNode* child = layer.release();
    insertNode(child, position);
    createdLayers_.push_back(child);
    child->initRender();
    child->initRenderMatrix();
    return child;
}

void QJLayerOwner::onChildRemoved(QJNode& child) {
    // A child that was not created here is not in the list, so its removal changes nothing.
    createdLayers_.erase(std::remove(createdLayers_.begin(), createdLayers_.end(), &child), createdLayers_.end());
}
