#pragma once

#include <vector>

#include "render/QJRenderAdaptorFor.h"
#include "render/areas/ModelBatch.h"
#include "render/areas/QJColorMapLayerRender20.h"

/// Draws a floor's rooms: all outlines, then all faces, then all roof pictures.
class QJModelLayerRender20 : public QJColorMapLayerRender20 {
public:
    using QJColorMapLayerRender20::QJColorMapLayerRender20;

    void initShader() override;
    void initBuffers() override;
    void render(char pass) override;
    void renderDepthToTexture() override;

    /// Process-wide, and off at first; set it before any map is loaded. A layer then draws its rooms as one mesh, which
    /// takes far fewer calls but knows no outline width, no selected texture, no render mode and no flat look in the
    /// orthographic view, and blends shared outlines twice.
    static void enabledBatchDraw(bool enabled) { isBatchDraw_ = enabled; }
    [[nodiscard]] static bool hasBatchDraw() { return isBatchDraw_; }

private:
    void updateBacthBuffer();
    void drawBatches();
    void drawOutlines();
    void drawFaces();
    void drawPictures();

    static inline bool isBatchDraw_ = false;

    std::vector<ModelBatch> batches_;
};

using QJModelLayerRender20Adaptor = QJRenderAdaptorFor<QJModelLayerRender20, QJ_NODE_MODEL_LAYER>;
