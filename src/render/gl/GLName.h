#pragma once

#include <utility>

#include <GLES2/gl2.h>

/// Owns one GL object of the kind that `generate` makes and `destroy` deletes. An empty one makes no GL call; any
/// other must be destroyed while its context is current.
template <auto generate, auto destroy>
class GLName {
public:
    GLName() = default;
    GLName(GLName&& other) noexcept : name_(other.release()) {}

    GLName& operator=(GLName other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    ~GLName() {
        if (name_) destroy(1, &name_);
    }

    /// The name, generated first if there is none yet.
    GLuint getOrCreate() {
        if (!name_) generate(1, &name_);
        return name_;
    }

    /// Gives up the object without deleting it.
    [[nodiscard]] GLuint release() { return std::exchange(name_, 0); }

    [[nodiscard]] GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

private:
    GLuint name_ = 0;
};

using GLBufferName = GLName<glGenBuffers, glDeleteBuffers>;
using GLTextureName = GLName<glGenTextures, glDeleteTextures>;
using GLFramebufferName = GLName<glGenFramebuffers, glDeleteFramebuffers>;
using GLRenderbufferName = GLName<glGenRenderbuffers, glDeleteRenderbuffers>;
