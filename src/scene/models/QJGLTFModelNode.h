#pragma once

#include "gltf/QJGLTFModel.h"
#include "scene/QJNode.h"

/// Chooses the renderer of a glTF model node.
enum class QJGLTFVersion : int { k10 = 0, k20 = 1 };

/// Shows one loaded glTF model. It has no place of its own: the nodes that hold it, and count it, give it theirs.
class QJGLTFModelNode : public QJNode {
public:
    explicit QJGLTFModelNode(QJData* data);
    /// Leaves the `QJNodeCache`.
    ~QJGLTFModelNode() override;

    [[nodiscard]] QJGLTFModel* getGLTFModelData() const { return modelData_; }
    [[nodiscard]] QJGLTFVersion getGLTFVersion() const { return version_; }

private:
    QJGLTFModel* modelData_;
    QJGLTFVersion version_;
};
