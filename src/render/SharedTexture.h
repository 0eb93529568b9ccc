#pragma once

#include <string>

#include "render/QJViewGLTextureCache.h"
#include "render/gl/GLTexture.h"

/// A renderer's texture that belongs to the view's texture cache when it has a name, and to the renderer otherwise.
class SharedTexture {
public:
    SharedTexture() = default;

    /// Takes the texture that the view has under `name`, or else the `GLTexture` that `upload` returns. An empty one
    /// is not cached, so it cannot hide a later picture of that name. `pictureEnd` describes the texture of `upload`.
    template <class Upload>
    SharedTexture(QJView* view, const std::string& name, Upload upload, const Vec2f& pictureEnd = {1, 1})
        : cached_(QJGetViewNameGLTexure(view, name)), pictureEnd_(pictureEnd) {
        if (cached_) {
            pictureEnd_ = QJViewGLTextureCache::instance()->find(view, name).pictureEnd;
            return;
        }
        own_ = upload();
        if (own_ && QJCacheViewNameGLTexure(view, name, own_.name(), pictureEnd)) cached_ = own_.release();
    }

    /// Binds on the active unit.
    void bind() const { glBindTexture(GL_TEXTURE_2D, name()); }

    [[nodiscard]] GLuint name() const { return cached_ ? cached_ : own_.name(); }
    /// The texture coordinates at which the picture ends and its padding begins.
    [[nodiscard]] const Vec2f& pictureEnd() const { return pictureEnd_; }
    explicit operator bool() const { return name() != 0; }

private:
    GLuint cached_ = 0;
    GLTexture own_;
    Vec2f pictureEnd_{1, 1};
};
