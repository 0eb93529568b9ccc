/*
 * Runs one floor: it creates layers on demand, carries pick rays into the floor's frame and starts
 * the test that decides which labels and facilities stay visible. `recordLayer` tracks the label
 * and facility layers as children come and go, and the cover pass reads those records after the
 * render matrices are updated. Both layers share one list and one counter, so the layer that runs
 * first claims its places on screen before the other.
 */
#include "scene/layers/QJLayerGroupNode.h"

#include "database/data/QJLayerGroup.h"
#include "features/labels/QJLabelLayer.h"
#include "features/markers/QJPointImageLayer.h"
#include "features/markers/QJPointTextLayer.h"
#include "features/polygons/QJMaskPolygonLayer.h"
#include "features/polygons/QJPolygonLayer.h"
#include "features/polygons/QJPolygonMarkLayer.h"
#include "scene/layers/QJCoverLayer.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "view/QJView.h"

namespace {

// A missing layer counts as empty, so the cover pass can size its list without checking for null.
int nodeCountOf(const QJNodeGroup* layer) {
    return layer ? layer->getChildrenNumber() : 0;
}

// The cast of a null layer is null too, so a floor without labels or facilities just skips that
// half of the pass.
void runCoverTest(QJNodeGroup* layer, std::vector<QJNode*>& accepted, int& count) {
    if (auto* coverLayer = dynamic_cast<QJCoverLayer*>(layer)) coverLayer->updateNodesCoverStatus(accepted, count);
}

}  // namespace

QJLayerGroupNode::QJLayerGroupNode(QJData* data)
    : QJLayerOwner(data), layerGroupData_(dynamic_cast<QJLayerGroup*>(data)) {
    type_ = QJ_NODE_LAYER_GROUP;
}

QJPointImageLayer* QJLayerGroupNode::createPointImageLayer() {
    return createLayer<QJPointImageLayer, QJPointImageGroup>();
}

QJPointImageLayer* QJLayerGroupNode::getOrCreatePointImageLayer() {
    return getOrCreateLayer<QJPointImageLayer, QJPointImageGroup>();
}

QJPointTextLayer* QJLayerGroupNode::createPointTextLayer() {
    return createLayer<QJPointTextLayer, QJPointTextGroup>();
}

QJPointTextLayer* QJLayerGroupNode::getOrCreatePointTextLayer() {
    return getOrCreateLayer<QJPointTextLayer, QJPointTextGroup>();
}

QJPolygonLayer* QJLayerGroupNode::createPolygonLayer() {
    return createLayer<QJPolygonLayer, QJPolygonGroup>();
}

QJPolygonLayer* QJLayerGroupNode::getOrCreatePolygonLayer() {
    return getOrCreateLayer<QJPolygonLayer, QJPolygonGroup>();
}

QJPolygonMarkLayer* QJLayerGroupNode::createPolygonMarkLayer() {
    return createLayer<QJPolygonMarkLayer, QJPolygonMarkGroup>();
}

QJPolygonMarkLayer* QJLayerGroupNode::getOrCreatePolygonMarkLayer() {
    return getOrCreateLayer<QJPolygonMarkLayer, QJPolygonMarkGroup>();
}

QJMaskPolygonLayer* QJLayerGroupNode::getOrCreateMaskPolygonLayer() {
    return getOrCreateLayer<QJMaskPolygonLayer>();
}

QJLabelLayer* QJLayerGroupNode::getLabelLayer() const {
    return dynamic_cast<QJLabelLayer*>(labelLayer_);
}

void QJLayerGroupNode::getTranslate(Vec3f& translation) const {
    translation = matrix_.getTrans();
}

void QJLayerGroupNode::apply(QJNodeVisitor* visitor) {
    auto* ray = dynamic_cast<QJLineSegmentIntersector*>(visitor);
    // Other visitors carry no segment that would need a change of frame.
    if (!ray) return QJNodeGroup::apply(visitor);
    if (!ray->support(this)) return;

    Vec3f start;
    Vec3f end;
    ray->getLineSegment(start, end);
    // With a floor raised by 5, a ray from z = 10 to z = 0 becomes one from 5 to -5, which fits
    // vertices that are stored without the floor's height.
    const Matrixf sceneToFloor = Matrixf::inverse(matrix_);
    ray->setLineSegment(start * sceneToFloor, end * sceneToFloor);
    ray->getTriangleIntersector().setIntersectMatrix(sceneToFloor);
    QJNodeGroup::apply(visitor);
    // Puts the scene's segment back, so that whatever is visited next does not inherit this
    // floor's frame.
    ray->setLineSegment(start, end);
}

void QJLayerGroupNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    // The group's update comes first, since places on screen follow from the render matrices.
    QJNodeGroup::updateRenderMatrix(parentMatrix);
    updateNodesCoverStatus();
}

void QJLayerGroupNode::updateNodesCoverStatus() {
    if (!view_) return;
    // With 30 labels and 12 facilities this makes 42 null entries, enough even if both layers keep
    // all their nodes. `count`, not the list's size, tells how many are in use.
    std::vector<QJNode*> accepted(nodeCountOf(labelLayer_) + nodeCountOf(facilityLayer_));
    int count = 0;
    switch (view_->getFacilityLabelCoverPriority()) {
        case MapFacilityLabelCoverPriority::kLabelsFirst:
            updateNodesCoverStatusLabelFirst(accepted, count);
            break;
        case MapFacilityLabelCoverPriority::kFacilitiesFirst:
            updateNodesCoverStatusFacilityFirst(accepted, count);
            break;
    }
}

void QJLayerGroupNode::updateNodesCoverStatusLabelFirst(std::vector<QJNode*>& accepted, int& count) {
    runCoverTest(labelLayer_, accepted, count);
    runCoverTest(facilityLayer_, accepted, count);
}

void QJLayerGroupNode::updateNodesCoverStatusFacilityFirst(std::vector<QJNode*>& accepted, int& count) {
    runCoverTest(facilityLayer_, accepted, count);
    runCoverTest(labelLayer_, accepted, count);
}

void QJLayerGroupNode::onChildAdded(QJNode& child) {
    recordLayer(child.getType(), dynamic_cast<QJNodeGroup*>(&child));
}

void QJLayerGroupNode::onChildRemoved(QJNode& child) {
    // Without the base class's part, the list of created layers would keep a pointer to a layer
    // that has left.
    QJLayerOwner::onChildRemoved(child);
    recordLayer(child.getType(), nullptr);
}

void QJLayerGroupNode::recordLayer(QJNodeType type, QJNodeGroup* layer) {
    if (type == QJ_NODE_LABEL_LAYER) labelLayer_ = layer;
    if (type == QJ_NODE_FACILITY_LAYER) facilityLayer_ = layer;
}

// Climbs two levels, from feature to layer to floor. A missing parent, or a grandparent that is no
// floor, gives null.
QJLayerGroupNode* QJGetFloorOfFeature(const QJNode& feature) {
    const QJNode* layer = feature.getParent();
    return layer ? dynamic_cast<QJLayerGroupNode*>(layer->getParent()) : nullptr;
}
