#pragma once

#include "render/QJRenderAdaptorFor.h"
#include "render/areas/QJColorMapLayerRender20.h"

/// Draws a floor's slabs, pushed back a little in depth so that whatever lies on the floor wins against them.
class QJExtentLayerRender20 : public QJColorMapLayerRender20 {
public:
    using QJColorMapLayerRender20::QJColorMapLayerRender20;

    void initShader() override;
    void render(char pass) override;

private:
    void useProgram(QJShader20& program);
};

using QJExtentLayerRender20Adaptor = QJRenderAdaptorFor<QJExtentLayerRender20, QJ_NODE_EXTENT_LAYER>;
