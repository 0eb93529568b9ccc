#pragma once

#include <string>

#include "render/QJViewGLTextureCache.h"
#include "render/gl/GLTexture.h"

/// A renderer's texture that belongs to the view's texture cache when it has a name, and to the renderer otherwise.
class SharedTexture {
public:
    SharedTexture() = default;

    /// Takes the texture that the view has under `name`, or else the `GLTexture` that `upload` returns. An empty one
    /// is not cached, so it cannot hide a later picture of that name.
    template <class Upload>
    SharedTexture(QJView* view, const std::string& name, Upload upload) : cached_(QJGetViewNameGLTexure(view, name)) {
        if (cached_) return;
        own_ = upload();
        if (own_ && QJCacheViewNameGLTexure(view, name, own_.name())) cached_ = own_.release();
    }

    /// Binds on the active unit.
    void bind() const { glBindTexture(GL_TEXTURE_2D, name()); }

    [[nodiscard]] GLuint name() const { return cached_ ? cached_ : own_.name(); }
    explicit operator bool() const { return name() != 0; }

private:
    GLuint cached_ = 0;
    GLTexture own_;
};
