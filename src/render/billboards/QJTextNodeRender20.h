#pragma once

#include "features/quads/QJTextNode.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/billboards/QuadRender20.h"
#include "render/gl/GLTexture.h"

/// Draws a text. The caller has bound the text program and set its matrices down to the billboard's.
class QJTextNodeRender20 : public QuadRender20<QJTextNode> {
public:
    using QuadRender20::QuadRender20;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXT); }
    /// A text without a bitmap gets no texture, and is not drawn.
    void initTexture() { texture_ = GLTexture::fromPicture(node().getTextureData()); }
    void releaseTexture() { texture_ = {}; }
    void render(char pass) override;

private:
    void passColors();

    GLTexture texture_;
};

using QJTextNodeRender20Adaptor = QJRenderAdaptorFor<QJTextNodeRender20, QJ_NODE_TEXT>;
