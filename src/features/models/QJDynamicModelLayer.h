#pragma once

#include "scene/QJNodeGroup.h"

/// Holds the dynamic models of a scene, whichever floors they stand on.
class QJDynamicModelLayer : public QJNodeGroup {
public:
    QJDynamicModelLayer() { type_ = QJ_NODE_DYNAMIC_MODEL_LAYER; }

    /// Adds a `QJDynamicModelNode`, ready to be placed, and returns its index; -1 for a null or empty name.
    int addDynamicModelNode(const char* modelName);
};
