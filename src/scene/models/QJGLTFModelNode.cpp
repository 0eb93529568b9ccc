/*
 * Ties a node to its glTF model, choosing version 1.0 unless the data reports 2, and leaves the
 * cache on destruction.
 */
#include "scene/models/QJGLTFModelNode.h"

#include "scene/models/QJNodeCache.h"

QJGLTFModelNode::QJGLTFModelNode(QJData* data)
    : QJNode(data),
      modelData_(dynamic_cast<QJGLTFModel*>(data)),
      version_(modelData_ && modelData_->getVersion() == 2 ? QJGLTFVersion::k20 : QJGLTFVersion::k10) {
    type_ = QJ_NODE_GLTF_MODEL;
}

QJGLTFModelNode::~QJGLTFModelNode() {
    QJNodeCache::instance()->remove(this);
}
