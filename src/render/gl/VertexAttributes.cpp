/*
 * Sets up the vertex arrays of a draw and remembers, for each thread, which of them are enabled,
 * so that only differences cost a GL call. After forgetEnabledAttributes the next call asks the
 * device again and sets each switch.
 */
#include "render/gl/VertexAttributes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

/// One bit for each attribute location.
using ArrayMask = std::uint32_t;

struct KnownArrays {
    /// How many arrays the device has; 0 while nothing is known.
    GLuint count = 0;
    // Bit n stands for location n; meaningful only while count is not 0.
    ArrayMask enabled = 0;
};

// Views in different contexts may draw on different threads.
thread_local KnownArrays tKnownArrays;

GLuint queryArrayCount() {
    GLint count = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &count);
    // Capped at the 32 bits of the mask, since a shift by 32 or more would be undefined.
    return std::clamp(count, 0, std::numeric_limits<ArrayMask>::digits);
}

void switchArrays(ArrayMask which, ArrayMask enabled, GLuint count) {
    for (GLuint location = 0; location < count && (which >> location) != 0; ++location) {
        if (!((which >> location) & 1)) continue;
        if ((enabled >> location) & 1) {
            glEnableVertexAttribArray(location);
        } else {
            glDisableVertexAttribArray(location);
        }
    }
}

}  // namespace

void pointAttributes(const VertexAttribute* attributes, size_t count) {
    KnownArrays& known = tKnownArrays;
    const bool isKnown = known.count != 0;
    if (!isKnown) known.count = queryArrayCount();

    ArrayMask wanted = 0;
    GLuint boundBuffer = 0;
    for (size_t i = 0; i < count; ++i) {
        const VertexAttribute& attribute = attributes[i];
        if (attribute.buffer == 0 || attribute.location >= known.count) continue;
        // glVertexAttribPointer records the buffer bound at the time of the call, so the bind must
        // come first; neighbours that share a buffer need it once.
        if (attribute.buffer != boundBuffer) glBindBuffer(GL_ARRAY_BUFFER, attribute.buffer);
        boundBuffer = attribute.buffer;
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type, attribute.normalized,
                              attribute.stride, bufferOffset(attribute.offset));
        wanted |= ArrayMask{1} << attribute.location;
    }

    // The exclusive or leaves the switches that differ: enabled 0011 and wanted 1001 give 1010, so
    // location 1 goes off and location 3 on.
    switchArrays(isKnown ? wanted ^ known.enabled : ~ArrayMask{0}, wanted, known.count);
    known.enabled = wanted;
}

void forgetEnabledAttributes() {
    tKnownArrays = {};
}
