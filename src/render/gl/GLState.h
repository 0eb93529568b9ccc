#pragma once

// Scopes for the GL switches that a renderer changes around its draws. Each ends by setting the state that a frame
// starts with, not by restoring what it found.

#include <GLES2/gl2.h>

/// The stencil bits that mark a pixel as reached by the outline of a room, and as lying in a mask polygon.
inline constexpr GLuint kOutlineStencilBit = 1;
inline constexpr GLuint kMaskStencilBit = 2;

/// Turns on a capability that is normally off, or the other way round.
class ScopedCapability {
public:
    ScopedCapability(GLenum capability, bool enabled) : capability_(capability), enabled_(enabled) { set(enabled_); }
    ScopedCapability(const ScopedCapability&) = delete;
    ScopedCapability& operator=(const ScopedCapability&) = delete;
    ~ScopedCapability() { set(!enabled_); }

private:
    void set(bool enabled) const { enabled ? glEnable(capability_) : glDisable(capability_); }

    GLenum capability_;
    bool enabled_;
};

/// Shifts filled triangles in depth; positive values push them back.
class ScopedPolygonOffset {
public:
    ScopedPolygonOffset(float factor, float units) { glPolygonOffset(factor, units); }

private:
    ScopedCapability fill_{GL_POLYGON_OFFSET_FILL, true};
};

/// Lets every fragment pass the depth test. Does nothing when `active` is false.
class ScopedDrawOnTop {
public:
    explicit ScopedDrawOnTop(bool active = true) : active_(active) {
        if (active_) glDepthFunc(GL_ALWAYS);
    }
    ScopedDrawOnTop(const ScopedDrawOnTop&) = delete;
    ScopedDrawOnTop& operator=(const ScopedDrawOnTop&) = delete;
    ~ScopedDrawOnTop() {
        if (active_) glDepthFunc(GL_LESS);
    }

private:
    bool active_;
};

/// GL refuses a width that is not positive; the last one then stays in force.
inline void setGLLineWidth(float pixels) {
    if (pixels > 0.0f) glLineWidth(pixels);
}
