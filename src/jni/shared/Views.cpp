#include "jni/shared/Views.h"

#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"

QJView* viewWithMap(jlong viewHandle) {
    auto* view = fromHandle<QJView>(viewHandle);
    return view && view->getSceneNode() ? view : nullptr;
}

QJLayerGroupNode* findFloor(jlong viewHandle, int groupId) {
    const QJView* view = viewWithMap(viewHandle);
    return view ? view->getSceneNode()->getLayerGroupNodeByDataID(groupId) : nullptr;
}

std::vector<QJNode*> layersOf(const QJLayerGroupNode* floor, QJNodeType type) {
    if (!floor) return {};
    std::vector<QJNode*> layers;
    for (QJNode* layer : floor->getChildren()) {
        if (layer->getType() == type) layers.push_back(layer);
    }
    return layers;
}
