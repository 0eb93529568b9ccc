/*
 * Creates textures from raw pixels or a decoded picture, sets their sampling, and binds them to
 * units. Input that cannot become a texture ends as an empty object instead of an error.
 */
#include "render/gl/GLTexture.h"

#include <algorithm>

#include "database/data/pictures/QJTexture.h"

void TextureSampling::apply() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrapT));
}

GLTexture::GLTexture(GLsizei width, GLsizei height, const void* pixels, const TextureSampling& sampling,
                     GLenum internalFormat, GLenum format, GLenum type) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // Returns before a name is generated, so the object tests false and bind() binds texture 0.
    if (std::max(width, height) > maxSide) return;

    glBindTexture(GL_TEXTURE_2D, name_.getOrCreate());
    // Our rows have no gaps, whereas the host may have left an alignment of 8 behind. 4 is GL's default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, QJTexture::kBytesPerPixel);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format, type, pixels);
    // GL's default minifying filter reads mipmaps, and with only level 0 present the texture would
    // sample as black.
    sampling.apply();
}

GLTexture GLTexture::fromPicture(const QJTexture* picture, const TextureSampling& sampling) {
    if (!picture || !picture->pixels || picture->paddedWidth <= 0 || picture->paddedHeight <= 0) return {};
    return {picture->paddedWidth, picture->paddedHeight, picture->pixels, sampling};
}

void GLTexture::bindOnUnit(GLuint unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    bind();
    // bind() and the constructor act on whichever unit is active, so staying on this one would let
    // the next texture displace the one just bound.
    glActiveTexture(GL_TEXTURE0);
}
