#pragma once

// The renderers of the screen mask: mask polygons mark their pixels in the stencil buffer, and the mask tests for that.

#include "features/polygons/QJMaskNode.h"
#include "features/polygons/QJMaskPolygonNode.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/polygons/QJFlatLayerRender20.h"
#include "render/polygons/QJFlatNodeRender20.h"

/// Turns its children's triangles into stencil marks, leaving colour and depth alone.
class QJMaskPolygonLayerRender20 : public QJFlatLayerRender20<QJ_SHADER_POLYGON> {
public:
    using QJFlatLayerRender20::QJFlatLayerRender20;

    void render(char pass) override;
};

class QJMaskPolygonNodeRender20 : public QJFlatNodeRender20<QJMaskPolygonNode, QJ_SHADER_POLYGON> {
public:
    using QJFlatNodeRender20::QJFlatNodeRender20;

    void initBuffers() override { uploadShape(node().getMaskPolygonData()); }
    void render(char pass) override;
};

/// Binds its own program. The rectangle stays the one of the first draw.
class QJMaskNodeRender20 : public QJFlatNodeRender20<QJMaskNode, QJ_SHADER_MASK> {
public:
    using QJFlatNodeRender20::QJFlatNodeRender20;

    void initBuffers() override { mesh_.upload(node().getVertices(), node().getIndices()); }
    void render(char pass) override;
};

using QJMaskPolygonLayerRender20Adaptor = QJRenderAdaptorFor<QJMaskPolygonLayerRender20, QJ_NODE_MASK_POLYGON_LAYER>;
using QJMaskPolygonNodeRender20Adaptor = QJRenderAdaptorFor<QJMaskPolygonNodeRender20, QJ_NODE_MASK_POLYGON>;
using QJMaskNodeRender20Adaptor = QJRenderAdaptorFor<QJMaskNodeRender20, QJ_NODE_MASK>;
