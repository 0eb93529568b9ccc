/*
 * Keeps the position, angle and scale that the host gives a model and builds one matrix from them.
 * Position and angle are stored first and the matrices refreshed after, always from the whole
 * stored state, so the order of the calls does not matter.
 */
#include "features/models/QJDynamicModelNode.h"

#include <utility>

#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJSceneNode.h"
#include "view/QJView.h"

namespace {

/// In map units.
constexpr float kHeightAboveFloor = 0.8f;

}  // namespace

QJDynamicModelNode::QJDynamicModelNode(std::string modelPath)
    : QJPlacedModelNode(nullptr), modelPath_(std::move(modelPath)) {
    type_ = QJ_NODE_DYNAMIC_MODEL;
}

void QJDynamicModelNode::init() {
    bindModel(modelPath_, QJModelSource::kPath);
}

Matrixf QJDynamicModelNode::placement() const {
    // Reads from left to right, as vertices are row vectors: turn, scale, change to scene units,
    // move. `position_` is in scene units already, so it must follow the change of units.
    return Matrixf::rotate(toRadians(angle_), kAxisZ) * Matrixf::scale(scaleFactor_) * mapToSceneScale() *
           Matrixf::translate(position_);
}

void QJDynamicModelNode::setPosition(const Vec3f& position) {
    position_ = position;
    refreshMatrices();
}

void QJDynamicModelNode::updatePositionByMapCoord(int groupId, int /*unused*/, const Vec2d& mapCoord) {
    const QJSceneNode* scene = view_ ? view_->getSceneNode() : nullptr;
    Vec3d point(mapCoord, kHeightAboveFloor);
    if (scene && QJConvertMapCoordToLayerGroupNodeCoord(scene->getLayerGroupNodeByDataID(groupId), point)) {
        setPosition(point);
    }
}

void QJDynamicModelNode::updateRotate(float degrees) {
    angle_ = degrees;
    refreshMatrices();
}

void QJDynamicModelNode::updateScale(float factor) {
    setScale({factor, factor, factor});
}
