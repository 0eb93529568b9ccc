#pragma once

#include <vector>

#include "features/areas/QJExtentNode.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/gl/GLIndexList.h"

/// Draws one slab: both faces in the top colour, and the sides in their vertex colours.
class QJExtentNodeRender20 : public QJRender20For<QJExtentNode> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override;
    void initBuffers() override;
    void releaseBuffers() override;
    void render(char pass) override;
    void renderDepthToTexture() override;

private:
    void updateBuffer();
    /// From now on the vertices carry their depth bias.
    void initShadowBuffer();
    void updateShadowBuffer();
    void renderWithShadow();
    void renderWith(QJShader20& program);
    void drawSides() const;

    GLVertexBuffer vertices_;
    GLIndexList indices_;
    IndexRange faces_;
    std::vector<IndexRange> sideStrips_;
    bool hasDepthBias_ = false;
};

using QJExtentNodeRender20Adaptor = QJRenderAdaptorFor<QJExtentNodeRender20, QJ_NODE_EXTENT>;
