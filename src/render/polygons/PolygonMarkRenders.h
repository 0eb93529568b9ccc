#pragma once

// The renderers of the areas that the host lays onto a floor.

#include "features/polygons/QJPolygonMarkNode.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/polygons/QJFlatLayerRender20.h"
#include "render/polygons/QJFlatNodeRender20.h"

using QJPolygonLayerMarkRender20 = QJFlatLayerRender20<QJ_SHADER_POLYGON_MARK>;

/// Draws one mark: its band, which wins where the two overlap, and then its fill.
class QJPolygonMarkNodeRender20 : public QJFlatNodeRender20<QJPolygonMarkNode, QJ_SHADER_POLYGON_MARK> {
public:
    using QJFlatNodeRender20::QJFlatNodeRender20;

    void initBuffers() override;
    void render(char pass) override;

private:
    void updateLineVertexBuffer();
    void drawBand();

    GLVertexBuffer borderBuffer_;
};

using QJPolygonMarkNodeRender20Adaptor = QJRenderAdaptorFor<QJPolygonMarkNodeRender20, QJ_NODE_POLYGON_MARK>;
using QJPolygonMarkLayerRender20Adaptor = QJRenderAdaptorFor<QJPolygonLayerMarkRender20, QJ_NODE_POLYGON_MARK_LAYER>;
