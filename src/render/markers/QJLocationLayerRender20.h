#pragma once

#include "features/markers/QJLocationLayer.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"

/// Binds the texture program for the location markers, each of which brings its own billboard matrix.
class QJLocationLayerRender20 : public QJRender20For<QJLocationLayer> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXTURE); }
    void render(char pass) override;
};

using QJLocationLayerRender20Adaptor = QJRenderAdaptorFor<QJLocationLayerRender20, QJ_NODE_LOCATION_LAYER>;
