/*
 * Joins index lists into one and draws the whole of it or a run within it.
 */
#include "render/gl/GLIndexList.h"

#include "render/gl/VertexAttributes.h"

IndexRange appendIndices(Indices& indices, const Indices& more) {
    // Must be taken before the insert, while size() is still the old length: 3 indices appended to
    // 6 give {6, 3}.
    const IndexRange range{static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(more.size())};
    indices.insert(indices.end(), more.begin(), more.end());
    return range;
}

void GLIndexList::upload(const Indices& indices) {
    buffer_.upload(indices);
    count_ = static_cast<GLsizei>(indices.size());
}

void GLIndexList::draw(GLenum primitive) const {
    bind();
    drawBound(primitive, {0, count_});
}

void GLIndexList::drawBound(GLenum primitive, IndexRange range) {
    if (range.count == 0) return;
    // GL wants the start in bytes, so index 6 lies at byte 12.
    glDrawElements(primitive, range.count, GL_UNSIGNED_SHORT, bufferOffset(range.first * sizeof(GLushort)));
}
