#pragma once

#include "features/lines/QJLineLayer.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/lines/QJLinesRender20.h"

/// Draws the ordinary lines, then the outer-colour lines, then the route lines.
class QJLineLayerRender20 : public QJLinesRender20<QJLineLayer> {
public:
    using QJLinesRender20::QJLinesRender20;

    void render(char pass) override;
};

using QJLineLayerRender20Adaptor = QJRenderAdaptorFor<QJLineLayerRender20, QJ_NODE_LINE_LAYER>;
