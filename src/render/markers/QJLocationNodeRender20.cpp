/*
 * Draws two images under one billboard matrix, each with its own model matrix.
 */
#include "render/markers/QJLocationNodeRender20.h"

#include "render/shaders/QuadShaders.h"

void QJLocationNodeRender20::render(char /*pass*/) {
    lazzyInit();
    QJLocationNode& marker = node();
    shader_->set(QJTextureShader20::kBillboardMatrix, marker.getRotateMatrix());
    shader_->set(QJTextureShader20::kModelMatrix, marker.getMatrix());
    marker.drawDomeImageNode();
    // Replaces the dome's matrix, so the dome has to be drawn by now.
    shader_->set(QJTextureShader20::kModelMatrix, marker.getPointerMatrix());
    marker.drawPointerImageNode();
}
