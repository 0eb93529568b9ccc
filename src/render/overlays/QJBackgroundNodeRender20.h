/*
 * Owns the quad and texture of a background and rebuilds both after a reset. The texture is made
 * outside the usual init steps, by render itself, so it can come later than the buffers.
 */
#pragma once

#include "features/overlays/QJBackgroundNode.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/gl/GLTexture.h"
#include "render/gl/TexturedVertices.h"

/// Draws the background without depth test, so it writes no depth and hides nothing that follows.
class QJBackgroundNodeRender20 : public QJRender20For<QJBackgroundNode> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_BACKGROUND); }
    void initBuffers() override { quad_.upload(node().getVertices(), node().getTextureCoords()); }
    void releaseBuffers() override { quad_ = {}; }
    // render calls this only while texture_ is empty, so a new picture needs releaseTexture or
    // reset first.
    void initTexture() { texture_ = GLTexture::fromPicture(node().getImageData()); }
    void releaseTexture() { texture_ = {}; }
    void reset() override;
    void render(char pass) override;

private:
    TexturedVertices quad_;
    GLTexture texture_;
};

using QJBackgroundNodeRender20Adaptor = QJRenderAdaptorFor<QJBackgroundNodeRender20, QJ_NODE_BACKGROUND>;
