#pragma once

#include <vector>

#include "foundation/Math.h"
#include "render/gl/GLBuffer.h"

/// A vertex buffer of positions with texture coordinates, as quads, pictures and lines have them.
class TexturedVertices {
public:
    /// A position without texture coordinate gets (0, 0).
    void upload(const std::vector<Vec3f>& positions, const std::vector<Vec2f>& textureCoords,
                GLenum usage = GL_STATIC_DRAW);

    /// Makes these the vertices of the draws that follow.
    void point() const;
    /// Draws the vertices in their order.
    void draw(GLenum primitive) const;

    explicit operator bool() const { return static_cast<bool>(buffer_); }

private:
    GLVertexBuffer buffer_;
    GLsizei count_ = 0;
};
