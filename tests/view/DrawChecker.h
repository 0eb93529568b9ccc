#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include <GLES2/gl2.h>

/// While it lives, a draw call fails the test if an enabled array has no live buffer or one that ends too early. A
/// desktop driver forgives both; a phone's may crash. The build wraps the GL functions that report here.
class DrawChecker {
public:
    DrawChecker();
    ~DrawChecker();
    DrawChecker(const DrawChecker&) = delete;
    DrawChecker& operator=(const DrawChecker&) = delete;

    /// Keeps a copy of what the bound index buffer receives, because ES 2.0 cannot read it back.
    void noteIndices(const void* bytes, size_t size);
    void checkElements(size_t count, GLenum type, size_t offset);
    void checkArrays(size_t highestIndex);

    int drawCount = 0;

private:
    std::map<GLuint, std::vector<unsigned char>> indicesByBuffer_;
};
