#pragma once

#include "features/lines/QJLineNode.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/gl/GLIndexList.h"
#include "render/gl/GLTexture.h"
#include "render/gl/TexturedVertices.h"
#include "render/lines/QJLinesRender20.h"

/// Draws one line with the program that its parent's renderer has bound.
class QJLineNodeRender20 : public QJLinesRender20<QJLineNode> {
public:
    using QJLinesRender20::QJLinesRender20;

    void initBuffers() override { udpateBuffer(); }
    void releaseBuffers() override;
    void render(char pass) override;

private:
    /// Makes the texture of the line's picture unless it exists. False when the line has no picture.
    bool initArrowTexture();
    /// Uploads the node's present mesh.
    void udpateBuffer();
    void renderDashesOrArrows();
    void renderWithOuterColr();
    /// Sets the uniforms that both programs have.
    template <class Program>
    void placeAndClip(QJShader20& program) const;
    void drawMesh() const;

    TexturedVertices vertices_;
    GLIndexList indices_;
    /// What the uploaded indices are for. They depend on nothing else, so a rebuild for a new scale keeps them.
    QJLineMode indexedMode_ = QJLineMode::kPixel;
    size_t indexCount_ = 0;
    GLTexture arrowTexture_;
};

using QJLineNodeRender20Adaptor = QJRenderAdaptorFor<QJLineNodeRender20, QJ_NODE_LINE>;
