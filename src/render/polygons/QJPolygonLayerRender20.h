/*
 * Holds the layer's side of a contract: child nodes fill with the program and matrix that the
 * layer has bound before drawing them.
 */
#pragma once

#include "features/polygons/QJPolygonLayer.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"

/// Draws the flat areas of a floor.
class QJPolygonLayerRender20 : public QJRender20For<QJPolygonLayer> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override;
    void render(char pass) override;
};

using QJPolygonLayerRender20Adaptor = QJRenderAdaptorFor<QJPolygonLayerRender20, QJ_NODE_POLYGON_LAYER>;
