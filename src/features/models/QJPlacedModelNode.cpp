/*
 * Hangs a cached glTF model node under a placement and works out its vertices, box and triangles
 * in the parent's frame. `updateMatrix` combines the model's matrix with the subclass's placement
 * and sets `hasMoved_`. The next request for the box or the triangles recomputes them and clears
 * the flag, so several moves in a row cost one pass.
 */
#include "features/models/QJPlacedModelNode.h"

#include <algorithm>
#include <utility>

#include "scene/QJNodeVisitor.h"
#include "scene/models/QJGLTFModelNode.h"

QJPlacedModelNode::QJPlacedModelNode(QJData* data) : QJNodeGroup(data) {
    // Set before any child arrives, because the model node comes from a cache and may hang under
    // other parents too.
    shareChildren();
}

QJGLTFModel* QJPlacedModelNode::getGLTFModelData() const {
    return modelNode_ ? modelNode_->getGLTFModelData() : nullptr;
}

bool QJPlacedModelNode::bindModel(const std::string& name, QJModelSource source) {
    if (name.empty() || !getChildren().empty()) return false;
    modelNode_ = QJNodeCache::instance()->getOrCreateGLTFModelNode(view_, name.c_str(), source);
    if (!modelNode_) return false;
    modelNode_->initRender();
    addNode(modelNode_);
    return true;
}

void QJPlacedModelNode::onChildRemoved(QJNode& child) {
    if (&child != modelNode_) return;
    modelNode_ = nullptr;
    // The stored vertices and box describe the removed model, so the next request must empty them.
    hasMoved_ = true;
}

void QJPlacedModelNode::updateMatrix() {
    const QJGLTFModel* model = getGLTFModelData();
    matrix_ = model ? model->matrix * placement() : placement();
    hasMoved_ = true;
}

void QJPlacedModelNode::calcIntersectVertices() {
    // The flag is cleared even if no model is bound. A model bound later counts after the next
    // `updateMatrix`, which sets it again.
    if (!std::exchange(hasMoved_, false)) return;
    intersectVertices_.clear();
    boundingBox_.init();
    const QJGLTFModel* model = getGLTFModelData();
    if (!model) return;

    const Matrixf toParent = model->uprightMatrix() * matrix_;
    intersectVertices_.reserve(model->vertices.size());
    for (const Vec3f& vertex : model->vertices) {
        boundingBox_.expandBy(intersectVertices_.emplace_back(vertex * toParent));
    }
}

const BoundingBox& QJPlacedModelNode::getBoundingBox() {
    calcIntersectVertices();
    return boundingBox_;
}

void QJPlacedModelNode::apply(QJTriangleFunctor* functor) {
    const QJGLTFModel* model = getGLTFModelData();
    if (!functor || !model) return;
    calcIntersectVertices();

    const std::vector<Vec3f>& vertices = intersectVertices_;
    for (const auto& list : model->indices) {
        // One or two leftover indices are ignored: with 7, `i` takes 0 and 3, and the last index
        // is unused.
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            // Drops a triangle that points past the vertices: with 4 vertices, the indices 0, 2
            // and 4 are skipped.
            if (std::max({list[i], list[i + 1], list[i + 2]}) >= vertices.size()) continue;
            functor->intersectFunc(this, vertices[list[i]], vertices[list[i + 1]], vertices[list[i + 2]]);
        }
    }
}
