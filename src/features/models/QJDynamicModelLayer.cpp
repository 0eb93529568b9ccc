/*
 * Creates a dynamic model by name, adopts it as a child, then loads it, updates its matrices and
 * prepares its rendering.
 */
#include "features/models/QJDynamicModelLayer.h"

#include "features/models/QJDynamicModelNode.h"

int QJDynamicModelLayer::addDynamicModelNode(const char* modelName) {
    if (!modelName || !*modelName) return -1;
    QJDynamicModelNode* model = adoptNode(std::make_unique<QJDynamicModelNode>(modelName));
    model->init();
    model->updateRenderMatrix(renderMatrix_);
    model->initRender();
    return getChildrenNumber() - 1;
}
