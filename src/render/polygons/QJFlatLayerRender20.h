#pragma once

#include "render/QJRender20.h"
#include "scene/QJNodeGroup.h"

/// Draws a layer whose nodes all paint in one colour, with the program of the given type.
template <QJShaderType ShaderType>
class QJFlatLayerRender20 : public QJRender20For<QJNodeGroup> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(ShaderType); }

    void render(char /*pass*/) override {
        lazzyInit();
        shader_->use(node().getRenderMatrix());
        node().drawNodes(0);
    }
};
