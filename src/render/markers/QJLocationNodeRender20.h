#pragma once

#include "features/markers/QJLocationNode.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"

/// Draws a location marker's dome and then its pointer, with the texture program that its layer has bound.
class QJLocationNodeRender20 : public QJRender20For<QJLocationNode> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXTURE); }
    void render(char pass) override;
};

using QJLocationNodeRender20Adaptor = QJRenderAdaptorFor<QJLocationNodeRender20, QJ_NODE_LOCATION>;
