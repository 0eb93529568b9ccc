/*
 * Draws the two overlays, compass and watermark, as nodes that bind the texture program themselves
 * and so depend on no layer.
 */
#pragma once

#include "features/overlays/QJCompassNode.h"
#include "features/overlays/QJWaterMarkNode.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"

/// Draws the plate, and then the picture that turns.
class QJCompassNodeRender20 : public QJRender20For<QJCompassNode> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXTURE); }
    void render(char pass) override;
};

// Draws everything under one model matrix and an identity billboard matrix, so nothing turns as
// the compass picture does.
class QJWaterMarkNodeRender20 : public QJRender20For<QJWaterMarkNode> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXTURE); }
    void render(char pass) override;
};

using QJCompassNodeRender20Adaptor = QJRenderAdaptorFor<QJCompassNodeRender20, QJ_NODE_COMPASS>;
using QJWaterMarkNodeRender20Adaptor = QJRenderAdaptorFor<QJWaterMarkNodeRender20, QJ_NODE_WATER_MARK>;
