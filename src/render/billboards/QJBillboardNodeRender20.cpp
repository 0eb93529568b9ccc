/*
 * Picks the program by pass, sets the node's matrix in it and then draws; the program must be
 * bound by then.
 */
#include "render/billboards/QJBillboardNodeRender20.h"

#include "render/shaders/QuadShaders.h"

void QJBillboardNodeRender20::initShader() {
    shader_ = acquireShader(QJ_SHADER_TEXT);
    textureShader_ = acquireShader(QJ_SHADER_TEXTURE);
}

void QJBillboardNodeRender20::render(char pass) {
    lazzyInit();
    if (pass == kTextPass) {
        shader_->set(QJTextShader20::kModelMatrix, node().getMatrix());
    } else if (pass == kIconPass) {
        textureShader_->set(QJTextureShader20::kModelMatrix, node().getMatrix());
    } else {
        // No program belongs to any other pass, so nothing is drawn.
        return;
    }
    node().drawNodes(pass);
}
