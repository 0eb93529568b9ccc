#pragma once

// The renderers of external and dynamic models. They draw nothing themselves: a layer's binds the program, and a
// node's hands its place to the renderer of its glTF model node.

#include <vector>

#include "features/models/QJDynamicModelLayer.h"
#include "features/models/QJDynamicModelNode.h"
#include "features/models/QJExternalModelLayer.h"
#include "features/models/QJExternalModelNode.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"

class QJExternalModelNodeRender20 final : public QJRender20For<QJExternalModelNode> {
public:
    using QJRender20For::QJRender20For;

    /// The program of the bound model's version.
    void initShader() override;
    void render(char pass) override;
};

/// Draws the glTF 1.0 models of a floor, then the 2.0 ones.
class QJExternalModelLayerRender20 final : public QJRender20For<QJExternalModelLayer> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override;
    void update() override { isSorted_ = false; }
    void render(char pass) override;

    /// Sorts the models by version: in every frame, until the theme has bound them all.
    void lazyInitNodes();

private:
    QJShaderRef shader202_;
    std::vector<QJNode*> gltf10Nodes_;
    std::vector<QJNode*> gltf20Nodes_;
    bool isSorted_ = false;
};

class QJDynamicModelNodeRender20 final : public QJRender20For<QJDynamicModelNode> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_GLTF_2); }
    void render(char pass) override;
};

class QJDynamicModelLayerRender20 final : public QJRender20For<QJDynamicModelLayer> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_GLTF_2); }
    void render(char pass) override;
};

using QJExternalModelNodeRender20Adaptor = QJRenderAdaptorFor<QJExternalModelNodeRender20, QJ_NODE_EXTERNAL_MODEL>;
using QJExternalModelLayerRender20Adaptor =
    QJRenderAdaptorFor<QJExternalModelLayerRender20, QJ_NODE_EXTERNAL_MODEL_LAYER>;
using QJDynamicModelNodeRender20Adaptor = QJRenderAdaptorFor<QJDynamicModelNodeRender20, QJ_NODE_DYNAMIC_MODEL>;
using QJDynamicModelLayerRender20Adaptor = QJRenderAdaptorFor<QJDynamicModelLayerRender20, QJ_NODE_DYNAMIC_MODEL_LAYER>;
