/*
 * Draws one marker and, if it is flat, puts its own rotation in place of the layer's billboard
 * matrix meanwhile.
 */
#include "render/markers/QJPointImageNodeRender20.h"

#include "render/gl/GLState.h"
#include "render/shaders/QuadShaders.h"

void QJPointImageNodeRender20::render(char /*pass*/) {
    lazzyInit();
    QJPointImageNode& marker = node();
    const bool isFlat = marker.isFlat();
    if (isFlat) shader_->set(QJTextureShader20::kBillboardMatrix, marker.getRotateMatrix());
    shader_->set(QJTextureShader20::kModelMatrix, marker.getMatrix());

    // Holds until render returns, so that it covers this marker and not the later ones.
    const ScopedDrawOnTop onTop(marker.isAlwaysShown());
    marker.drawNodes(0);
    // The markers that follow expect the layer's.
    if (isFlat) shader_->set(QJTextureShader20::kBillboardMatrix, marker.getBillboardMatrix());
}
