/*
 * Holds the renderers of text markers and of their layer, with one adaptor for each node type. The
 * depth-tested layer brings the shared program into use, and a marker adds only its model matrix.
 */
#pragma once

#include "features/markers/QJPointTextNode.h"
#include "render/billboards/QJBillboardLayerRender20.h"

/// Draws a text marker with the text program that its layer has bound.
class QJPointTextNodeRender20 : public QJRender20For<QJPointTextNode> {
public:
    using QJRender20For::QJRender20For;

    // Must name the program that the layer type below names.
    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXT); }
    void render(char pass) override;
};

using QJPointTextLayerRender20 = QJBillboardLayerRender20With<QJBillboardLayerRender20::Depth::kTested, QJ_SHADER_TEXT>;

using QJPointTextNodeRender20Adaptor = QJRenderAdaptorFor<QJPointTextNodeRender20, QJ_NODE_POINT_TEXT>;
using QJPointTextLayerRender20Adaptor = QJRenderAdaptorFor<QJPointTextLayerRender20, QJ_NODE_POINT_TEXT_LAYER>;
