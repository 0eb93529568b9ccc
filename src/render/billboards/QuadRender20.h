#pragma once

#include "render/QJRender20.h"
#include "render/gl/TexturedVertices.h"

/// What the renderers of texts and pictures share: the buffer of a `QJTextureNode`'s corners, which follows the node.
template <class Node>
class QuadRender20 : public QJRender20For<Node> {
public:
    using QJRender20For<Node>::QJRender20For;

    void initBuffers() override {
        corners_.upload(this->node().getVertices(), textureCoords());
        this->updated_ = false;
    }
    void releaseBuffers() override { corners_ = {}; }

protected:
    [[nodiscard]] virtual std::vector<Vec2f> textureCoords() const { return this->node().getTextureCoords(); }

    /// Draws with the program and the texture that are bound.
    void drawQuad() {
        if (this->updated_) initBuffers();
        corners_.draw(GL_TRIANGLE_STRIP);
    }

private:
    TexturedVertices corners_;
};
