#pragma once

#include "features/areas/QJModelNode.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/gl/GLIndexList.h"
#include "render/gl/GLTexture.h"
#include "render/gl/TexturedVertices.h"
#include "render/gl/VertexAttributes.h"

/// Draws one room, a part in each of three passes. Its layer's renderer sets all that a pass has in common.
class QJModelNodeRender20 : public QJRender20For<QJModelNode> {
public:
    enum Pass : char { kOutlinePass = 0, kFacePass = 1, kPicturePass = 2 };

    using QJRender20For::QJRender20For;

    void initShader() override;
    void initBuffers() override;
    void releaseBuffers() override;
    void render(char pass) override;

    /// These two decide about the faces only; outline and pictures are always drawn.
    void setRenderMode(RenderMode mode) override { renderMode_ = mode; }
    void setSelected(bool selected) override { selected_ = selected; }

private:
    void updateBuffer();
    /// Each makes its texture and buffers once the node has the picture, and tells whether they exist.
    bool initTexture();
    bool initSelectedTexture();
    void releaseTexture();
    void releaseSelectedTexture();
    /// Lays out the roof pictures and uploads their quads, which `renderImage` then draws.
    void drawTopImage();

    void renderLine();
    void renderPlane();
    void renderSelectedPlane();
    void renderImage();
    void renderUseDepthShader();
    /// Textured, with the bound texture, if `textureCoords` has a buffer.
    void drawFaces(const VertexAttribute& textureCoords);
    [[nodiscard]] bool isOrthographic() const;

    GLVertexBuffer vertices_;
    GLIndexList indices_;
    IndexRange roof_;
    IndexRange walls_;
    IndexRange outlines_;
    /// As it was at the first frame.
    float lineWidth_ = 0;

    GLTexture themeTexture_;
    TexturedVertices imageVertices_;
    GLIndexList imageIndices_;

    GLTexture selectedTexture_;
    GLVertexBuffer selectedTextureCoords_;

    RenderMode renderMode_ = RenderMode::kAll;
    bool selected_ = false;
};

using QJModelNodeRender20Adaptor = QJRenderAdaptorFor<QJModelNodeRender20, QJ_NODE_MODEL>;
