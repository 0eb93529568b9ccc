/*
 * Finds floors among the scene's children, caches a box around each requested floor's slabs and
 * creates the layers that span floors. Searches by id go through `findChild`, which skips children
 * of other types, so floors and spanning layers can share one list of children. `getOBB` fills its
 * cache through `calcOBB`, which looks the floor up by data id and gathers the vertices of its
 * slabs.
 */
#include "scene/layers/QJSceneNode.h"

#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"
#include "database/data/QJScene.h"
#include "database/data/areas/QJPlane.h"
#include "features/lines/QJLineLayer.h"
#include "features/markers/QJLocationLayer.h"
#include "features/models/QJDynamicModelLayer.h"
#include "scene/layers/QJExtentLayer.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/picking/QJNodeFinders.h"

namespace {

/// The first child that is a `Node` and passes the test.
template <class Node, class Test>
Node* findChild(const QJNodeGroup& group, Test test) {
    for (QJNode* child : group.getChildren()) {
        auto* node = dynamic_cast<Node*>(child);
        if (node && test(*node)) return node;
    }
    return nullptr;
}

}  // namespace

QJSceneNode::QJSceneNode(QJData* data) : QJLayerOwner(data), sceneData_(dynamic_cast<QJScene*>(data)) {
    type_ = QJ_NODE_SCENE;
}

QJLayerGroupNode* QJSceneNode::getLayerGroupNodeByDataID(int id) const {
    // Not `getChildByDataID`: the line layer has the id 0, which a floor may have too.
    return findChild<QJLayerGroupNode>(
        *this, [id](const QJLayerGroupNode& floor) { return floor.getData() && floor.getData()->id == id; });
}

QJLayerGroupNode* QJSceneNode::getLayerGroupNodeByGroupID(int gid) const {
    return findChild<QJLayerGroupNode>(*this, [gid](const QJLayerGroupNode& floor) {
        return floor.getLayerGroupData() && floor.getLayerGroupData()->gid == gid;
    });
}

QJLayerGroupNode* QJSceneNode::getLayerGroupNode(int index) const {
    // The cast gives null when the child at this position is a spanning layer.
    return dynamic_cast<QJLayerGroupNode*>(getChild(index));
}

const OBB& QJSceneNode::getOBB(int id) {
    // The first request for an id inserts an empty box. While the box stays invalid, as for an
    // unknown floor, each call fits it again, so a floor added later is still found. Map entries
    // do not move, so references given out earlier survive new insertions.
    OBB& box = obbCache_[id];
    if (!box.valid()) calcOBB(id, box);
    return box;
}

void QJSceneNode::calcOBB(int id, OBB& box) const {
    const QJLayerGroupNode* floor = getLayerGroupNodeByDataID(id);
    if (!floor) return;
    const auto* layer = findChild<QJExtentLayer>(*floor, [](const QJExtentLayer&) { return true; });
    if (!layer) return;

    // Top and bottom both: the outline alone is flat, and a flat box is not valid.
    std::vector<Vec3f> points;
    for (const QJNode* extent : layer->getChildren()) {
        if (const auto* slab = dynamic_cast<const QJPlane*>(extent->getData())) {
            points.insert(points.end(), slab->vertices.begin(), slab->vertices.end());
        }
    }
    box = OBB::create(points.data(), static_cast<unsigned>(points.size()));
}

QJLineLayer* QJSceneNode::getOrCreateLineLayer() {
    // Position 0 puts a new line layer ahead of the floors: a floor that was child 0 becomes child
    // 1.
    return getOrCreateLayer<QJLineLayer, QJLineGroup>(0);
}

QJLocationLayer* QJSceneNode::getOrCreateLocationLayer() {
    return getOrCreateLayer<QJLocationLayer>();
}

QJDynamicModelLayer* QJSceneNode::getOrCreateDynamicModelLayer() {
    return getOrCreateLayer<QJDynamicModelLayer>();
}

void QJSceneNode::setRenderMode(RenderMode mode) {
    QJNodeFinderByType modelLayers(QJ_NODE_MODEL_LAYER);
    // Collects the layers first, so the walk through the tree is over before the first of them
    // changes its mode.
    apply(&modelLayers);
    for (QJNode* layer : modelLayers.result) layer->setRenderMode(mode);
}
