#pragma once

#include <cstddef>
#include <initializer_list>

#include <GLES2/gl2.h>

/// Every program binds its attributes to these locations.
enum AttributeLocation : GLuint {
    kPositionAttribute = 0,
    kNormalAttribute = 1,
    kColorAttribute = 2,
    kTextureCoordAttribute = 3,
};

/// Where one attribute of a draw finds its values. Stride and offset are in bytes.
struct VertexAttribute {
    GLuint location = 0;
    GLuint buffer = 0;
    GLint components = 0;
    GLsizei stride = 0;
    size_t offset = 0;
    GLenum type = GL_FLOAT;
    bool normalized = false;
};

/// Points the given arrays and leaves exactly those enabled. Every draw starts with this, since an array left over
/// from an earlier draw would be read from a shorter or a deleted buffer. An attribute without a buffer, or at a
/// location that the device lacks, stays disabled.
void pointAttributes(const VertexAttribute* attributes, size_t count);

inline void pointAttributes(std::initializer_list<VertexAttribute> attributes) {
    pointAttributes(attributes.begin(), attributes.size());
}

/// Makes the next `pointAttributes` set every array's switch, not only those it believes to differ. Binding a program
/// calls it, so nothing is assumed about what the host did to the context between two frames.
void forgetEnabledAttributes();

/// GL takes an offset into the bound buffer in the guise of a pointer.
inline const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
