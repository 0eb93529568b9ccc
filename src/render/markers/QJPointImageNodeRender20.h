/*
 * Joins the renderer of an image marker to that of its layer. The layer is depth-tested and both
 * name the same program, so uniforms set by a marker reach the one in use.
 */
#pragma once

#include "features/markers/QJPointImageNode.h"
#include "render/billboards/QJBillboardLayerRender20.h"

/// Draws an image marker with the texture program that its layer has bound.
class QJPointImageNodeRender20 : public QJRender20For<QJPointImageNode> {
public:
    using QJRender20For::QJRender20For;

    // Has to match the program of the layer type below.
    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXTURE); }
    void render(char pass) override;
};

using QJPointImageLayerRender20 =
    QJBillboardLayerRender20With<QJBillboardLayerRender20::Depth::kTested, QJ_SHADER_TEXTURE>;

using QJPointImageNodeRender20Adaptor = QJRenderAdaptorFor<QJPointImageNodeRender20, QJ_NODE_POINT_IMAGE>;
using QJPointImageLayerRender20Adaptor = QJRenderAdaptorFor<QJPointImageLayerRender20, QJ_NODE_POINT_IMAGE_LAYER>;
