#pragma once

#include <vector>

#include "render/gl/GLBuffer.h"

using Indices = std::vector<GLushort>;

/// A run of indices within an index list.
struct IndexRange {
    GLsizei first = 0;
    GLsizei count = 0;
};

/// Appends `more` to `indices` and tells where it went.
IndexRange appendIndices(Indices& indices, const Indices& more);

/// An index buffer of 16-bit indices that knows its length.
class GLIndexList {
public:
    void upload(const Indices& indices);

    /// Binds the buffer and draws all of it.
    void draw(GLenum primitive) const;

    void bind() const { buffer_.bind(); }
    /// Draws a part of the list that was bound last.
    static void drawBound(GLenum primitive, IndexRange range);

    explicit operator bool() const { return static_cast<bool>(buffer_); }

private:
    GLIndexBuffer buffer_;
    GLsizei count_ = 0;
};
