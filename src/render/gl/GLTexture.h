#pragma once

#include "render/gl/GLName.h"

class QJTexture;

/// How a texture is filtered and what lies beyond its edges.
struct TextureSampling {
    TextureSampling(GLenum wrap = GL_CLAMP_TO_EDGE, GLenum filter = GL_LINEAR)
        : minFilter(filter), magFilter(filter), wrapS(wrap), wrapT(wrap) {}

    /// Sets the parameters of the 2-D texture that is bound on the active unit.
    void apply() const;

    GLenum minFilter;
    GLenum magFilter;
    GLenum wrapS;
    GLenum wrapT;
};

/// A 2-D texture. Making one leaves it bound on the active unit; assigning `{}` deletes it.
class GLTexture {
public:
    GLTexture() = default;
    /// Without `pixels` the content is undefined. A size beyond the context's limit gives an empty texture object.
    GLTexture(GLsizei width, GLsizei height, const void* pixels, const TextureSampling& sampling = {},
              GLenum internalFormat = GL_RGBA, GLenum format = GL_RGBA, GLenum type = GL_UNSIGNED_BYTE);

    /// The picture at its padded size. Null, or a picture without pixels, gives an empty texture object.
    [[nodiscard]] static GLTexture fromPicture(const QJTexture* picture, const TextureSampling& sampling = {});

    /// Binds on the active unit.
    void bind() const { glBindTexture(GL_TEXTURE_2D, name_.get()); }
    /// Binds on unit number `unit` and makes unit 0 the active one again.
    void bindOnUnit(GLuint unit) const;

    [[nodiscard]] GLuint name() const { return name_.get(); }
    /// Hands the texture over, to the view's texture cache for one.
    [[nodiscard]] GLuint release() { return name_.release(); }
    explicit operator bool() const { return static_cast<bool>(name_); }

private:
    GLTextureName name_;
};
