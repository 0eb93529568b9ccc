/*
 * Draws a text's quad in a fixed order: texture first, then program and buffers, then uniforms,
 * then the quad. The colours are passed at every draw, so a change to them in the node needs no
 * new upload.
 */
#include "render/billboards/QJTextNodeRender20.h"

#include "render/shaders/QuadShaders.h"

void QJTextNodeRender20::render(char /*pass*/) {
    // Tried again at every draw until the node has a bitmap.
    if (!texture_) initTexture();
    if (!texture_) return;
    lazzyInit();

    const QJTextNode& text = node();
    // At a constant screen size, the perspective matrix includes the local one.
    const bool isPlain = text.getDisplayMode() == QJTextureNodeDisplayMode::kPlain;
    shader_->set(QJTextShader20::kTextMatrix, isPlain ? text.getMatrix() : Matrixf());
    shader_->set(QJTextShader20::kPerspectiveMatrix, text.getPerspectiveMatrix());
    passColors();
    texture_.bind();
    shader_->set(QJTextShader20::kTexture, 0);
    drawQuad();
}

void QJTextNodeRender20::passColors() {
    const QJTextNode& text = node();
    shader_->set(QJTextShader20::kFillColor, text.getFillColor());
    shader_->set(QJTextShader20::kStrokeColor, text.getStrokeColor());
    shader_->set(QJTextShader20::kAlpha, text.getAlpha());
    shader_->set(QJTextShader20::kIsPlate, text.getIsPlate() ? 1 : 0);
    // Without a plate, the program keeps whatever plate colours it was given last.
    if (!text.getIsPlate()) return;
    shader_->set(QJTextShader20::kPlateColor, text.getPlateColor());
    shader_->set(QJTextShader20::kPlateStrokeColor, text.getPlateStrokeColor());
}
