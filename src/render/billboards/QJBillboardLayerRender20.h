#pragma once

#include <vector>

#include "features/billboards/QJBillboardLayer.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"

/// Draws a billboard layer in one pass for each of its programs, which it binds and gives the layer's matrices.
class QJBillboardLayerRender20 : public QJRender20For<QJBillboardLayer> {
public:
    enum class Depth { kTested, kOnTop };

    void initShader() override;
    void render(char pass) override;

protected:
    /// `programs` are `QJ_SHADER_TEXT` or `QJ_SHADER_TEXTURE`, by pass.
    QJBillboardLayerRender20(QJBillboardLayer* layer, std::vector<QJShaderType> programs, Depth depth)
        : QJRender20For(layer), programTypes_(std::move(programs)), depth_(depth) {}

private:
    std::vector<QJShaderType> programTypes_;
    std::vector<QJShaderRef> programs_;
    Depth depth_;
};

/// The renderer of one kind of billboard layer.
template <QJBillboardLayerRender20::Depth LayerDepth, QJShaderType... Programs>
class QJBillboardLayerRender20With : public QJBillboardLayerRender20 {
public:
    explicit QJBillboardLayerRender20With(QJBillboardLayer* layer)
        : QJBillboardLayerRender20(layer, {Programs...}, LayerDepth) {}
};

// Labels and facilities show through the rooms; polygon labels lie in the map, and rooms hide them.
using QJLabelLayerRender20 =
    QJBillboardLayerRender20With<QJBillboardLayerRender20::Depth::kOnTop, QJ_SHADER_TEXT, QJ_SHADER_TEXTURE>;
using QJFacilityLayerRender20 = QJLabelLayerRender20;
using QJPolygonLabelLayerRender20 =
    QJBillboardLayerRender20With<QJBillboardLayerRender20::Depth::kTested, QJ_SHADER_TEXT, QJ_SHADER_TEXTURE>;

using QJLabelLayerRender20Adaptor = QJRenderAdaptorFor<QJLabelLayerRender20, QJ_NODE_LABEL_LAYER>;
using QJFacilityLayerRender20Adaptor = QJRenderAdaptorFor<QJFacilityLayerRender20, QJ_NODE_FACILITY_LAYER>;
using QJPolygonLabelLayerRender20Adaptor = QJRenderAdaptorFor<QJPolygonLabelLayerRender20, QJ_NODE_POLYGON_LABEL_LAYER>;
