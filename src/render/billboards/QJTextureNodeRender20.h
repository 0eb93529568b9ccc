#pragma once

#include "render/QJRenderAdaptorFor.h"
#include "render/SharedTexture.h"
#include "render/billboards/QuadRender20.h"
#include "scene/QJTextureNode.h"

/// Draws a picture. The caller has bound the texture program and set its matrices down to the billboard's.
///
/// All pictures of one cache name show the texture that the view got first under that name. Those of the compass and
/// the watermark, and those without a name, have a texture of their own.
class QJTextureNodeRender20 : public QuadRender20<QJTextureNode> {
public:
    using QuadRender20::QuadRender20;

    void initShader() override { shader_ = acquireShader(QJ_SHADER_TEXTURE); }
    /// A picture without pixels gets no texture, and is not drawn.
    void initTexture();
    void reset() override;
    void render(char pass) override;

private:
    /// Those of the picture in the texture, which may be padded differently from the node's own.
    [[nodiscard]] std::vector<Vec2f> textureCoords() const override;

    SharedTexture texture_;
};

using QJTextureNodeRender20Adaptor = QJRenderAdaptorFor<QJTextureNodeRender20, QJ_NODE_IMAGE>;
