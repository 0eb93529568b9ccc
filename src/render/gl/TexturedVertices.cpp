/*
 * Keeps positions and texture coordinates interleaved in one buffer, so that a vertex is fetched
 * from one place and a single upload replaces both.
 */
#include "render/gl/TexturedVertices.h"

#include "render/gl/VertexAttributes.h"

namespace {

struct Vertex {
    Vec3f position;
    Vec2f textureCoord;
};

}  // namespace

void TexturedVertices::upload(const std::vector<Vec3f>& positions, const std::vector<Vec2f>& textureCoords,
                              GLenum usage) {
    // The positions set the length; surplus texture coordinates are dropped.
    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {positions[i], i < textureCoords.size() ? textureCoords[i] : Vec2f()};
    }
    buffer_.upload(vertices, usage);
    count_ = static_cast<GLsizei>(vertices.size());
}

void TexturedVertices::point() const {
    // Both attributes step by a whole Vertex and differ only in the offset of their member.
    pointAttributes({{kPositionAttribute, buffer_.name(), 3, sizeof(Vertex), offsetof(Vertex, position)},
                     {kTextureCoordAttribute, buffer_.name(), 2, sizeof(Vertex), offsetof(Vertex, textureCoord)}});
}

void TexturedVertices::draw(GLenum primitive) const {
    if (count_ == 0) return;
    point();
    glDrawArrays(primitive, 0, count_);
}
