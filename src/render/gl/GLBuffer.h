#pragma once

#include <cstddef>
#include <vector>

#include "render/gl/GLName.h"

/// A buffer object for `target`. It comes into being with its first upload; assigning `{}` deletes it.
template <GLenum target>
class GLBuffer {
public:
    /// Replaces the whole content, whatever its size was, and leaves the buffer bound.
    void uploadBytes(const void* bytes, size_t size, GLenum usage = GL_STATIC_DRAW) {
        glBindBuffer(target, name_.getOrCreate());
        glBufferData(target, static_cast<GLsizeiptr>(size), bytes, usage);
    }

    template <class Item>
    void upload(const std::vector<Item>& items, GLenum usage = GL_STATIC_DRAW) {
        uploadBytes(items.data(), items.size() * sizeof(Item), usage);
    }

    /// Overwrites uploaded items, starting at number `first`.
    template <class Item>
    void overwrite(size_t first, const std::vector<Item>& items) {
        bind();
        glBufferSubData(target, static_cast<GLintptr>(first * sizeof(Item)),
                        static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data());
    }

    void bind() const { glBindBuffer(target, name_.get()); }

    [[nodiscard]] GLuint name() const { return name_.get(); }
    explicit operator bool() const { return static_cast<bool>(name_); }

private:
    GLBufferName name_;
};

using GLVertexBuffer = GLBuffer<GL_ARRAY_BUFFER>;
using GLIndexBuffer = GLBuffer<GL_ELEMENT_ARRAY_BUFFER>;
