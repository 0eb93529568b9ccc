#pragma once

#include <memory>

#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/floor/LayerLists.h"
#include "render/floor/QJFrameBuffer.h"
#include "scene/layers/QJLayerGroupNode.h"

/// Draws a floor's layers by kind, whatever their order as children: the slab first, labels and markers last.
class QJLayerGroupNodeRender20 : public QJRender20For<QJLayerGroupNode> {
public:
    explicit QJLayerGroupNodeRender20(QJLayerGroupNode* floor);

    void update() override { setupLayers(); }
    void render(char pass) override;

    void setupLayers() { layers_.collect(node()); }

    /// Process-wide, and off at first. There is one shadow map: the first floor with a slab and rooms that is drawn
    /// while this is on renders it, once, and shows shadows from then on. When that floor goes, the next one does.
    static void setShadowEnabled(bool enabled) { shadowEnabled_ = enabled; }
    [[nodiscard]] static bool getShadowEnabled() { return shadowEnabled_; }

private:
    /// Aims the light and makes the frame buffer. False when the floor has nothing to cast or to catch a shadow.
    bool initFBO();
    void renderShadowMap();
    void drawShadowCasters();

    static inline bool shadowEnabled_ = false;

    LayerLists layers_;
    std::unique_ptr<QJFrameBuffer> shadowTexFrameBuffer_;
    QJShaderRef depthTextureShader_;
};

using QJLayerGroupNodeRender20Adaptor = QJRenderAdaptorFor<QJLayerGroupNodeRender20, QJ_NODE_LAYER_GROUP>;
