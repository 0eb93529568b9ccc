/*
 * Checks before each non-empty draw that the bound buffers hold all the vertices and indices it
 * will read. The linker's wrap option sends the GL calls to the __wrap_ functions at the end,
 * which report to the living DrawChecker, if there is one, and then make the real call. Index
 * uploads are recorded as they pass, and a later indexed draw searches that copy for its highest
 * index, which then goes through the same array check as a plain draw.
 */
#include "DrawChecker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// Set by the constructor and cleared by the destructor, so only one checker should live at a time.
DrawChecker* checker = nullptr;

GLuint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLuint ofArray(GLuint location, GLenum name) {
    GLint value = 0;
    glGetVertexAttribiv(location, name, &value);
    return value;
}

size_t sizeOfType(GLenum type) {
    if (type == GL_BYTE || type == GL_UNSIGNED_BYTE) return 1;
    return type == GL_SHORT || type == GL_UNSIGNED_SHORT ? 2 : 4;
}

size_t sizeOfBuffer(GLuint buffer) {
    // The size can be queried only through a binding, so the caller's own is saved here and
    // restored below.
    const GLuint bound = integer(GL_ARRAY_BUFFER_BINDING);
    GLint size = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    glBindBuffer(GL_ARRAY_BUFFER, bound);
    return size;
}

/// Where a vertex of an array ends in its buffer.
size_t endOfVertex(GLuint location, size_t index) {
    void* offset = nullptr;
    glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
    const size_t size =
        ofArray(location, GL_VERTEX_ATTRIB_ARRAY_SIZE) * sizeOfType(ofArray(location, GL_VERTEX_ATTRIB_ARRAY_TYPE));
    const size_t stride = ofArray(location, GL_VERTEX_ATTRIB_ARRAY_STRIDE);
    // A stride of 0 means tightly packed. With offset 12, stride 32 and 3 floats, vertex 5 ends at
    // 12 + 160 + 12 = 184.
    return reinterpret_cast<uintptr_t>(offset) + index * (stride != 0 ? stride : size) + size;
}

}  // namespace

DrawChecker::DrawChecker() {
    checker = this;
}

DrawChecker::~DrawChecker() {
    checker = nullptr;
}

void DrawChecker::noteIndices(const void* bytes, size_t size) {
    const auto* first = static_cast<const unsigned char*>(bytes);
    // Kept because OpenGL ES 2.0 cannot read a buffer back. A new upload to the same buffer
    // replaces the old copy.
    indicesByBuffer_[integer(GL_ELEMENT_ARRAY_BUFFER_BINDING)].assign(first, first + size);
}

void DrawChecker::checkElements(size_t count, GLenum type, size_t offset) {
    const GLuint buffer = integer(GL_ELEMENT_ARRAY_BUFFER_BINDING);
    ASSERT_TRUE(glIsBuffer(buffer)) << "No index buffer";
    // A buffer with no recorded upload yields an empty list here, which fails the size check
    // below.
    const std::vector<unsigned char>& bytes = indicesByBuffer_[buffer];
    const size_t indexSize = sizeOfType(type);
    ASSERT_LE(offset + count * indexSize, bytes.size()) << "Too few indices";

    uint32_t highest = 0;
    for (size_t i = 0; i < count; ++i) {
        uint32_t index = 0;
        // Copying into a zeroed integer widens 1- and 2-byte indices on a little-endian machine,
        // and needs no alignment.
        std::memcpy(&index, &bytes[offset + i * indexSize], indexSize);
        highest = std::max(highest, index);
    }
    checkArrays(highest);
}

// Vertex ends grow with the index, so testing the highest one covers the rest.
void DrawChecker::checkArrays(size_t highestIndex) {
    ++drawCount;
    for (GLuint location = 0; location < integer(GL_MAX_VERTEX_ATTRIBS); ++location) {
        if (!ofArray(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED)) continue;
        const GLuint buffer = ofArray(location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING);
        ASSERT_TRUE(glIsBuffer(buffer)) << "Array " << location << " has no buffer";
        ASSERT_LE(endOfVertex(location, highestIndex), sizeOfBuffer(buffer)) << "Array " << location << " is too short";
    }
}

extern "C" {

decltype(glBufferData) __real_glBufferData;
decltype(glDrawArrays) __real_glDrawArrays;
decltype(glDrawElements) __real_glDrawElements;

void __wrap_glBufferData(GLenum target, GLsizeiptr size, const void* bytes, GLenum usage) {
    if (checker && target == GL_ELEMENT_ARRAY_BUFFER) checker->noteIndices(bytes, size);
    __real_glBufferData(target, size, bytes, usage);
}

void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // The last vertex read: first 4 and count 6 give 9. An empty draw reads none and is not
    // counted.
    if (checker && count > 0) checker->checkArrays(first + count - 1);
    __real_glDrawArrays(mode, first, count);
}

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* offset) {
    if (checker && count > 0) checker->checkElements(count, type, reinterpret_cast<uintptr_t>(offset));
    __real_glDrawElements(mode, count, type, offset);
}
}
