/*
 * Creates a pbuffer surface with an ES 2 context on Mesa's surfaceless EGL platform and reads the
 * drawn pixels back. The contexts share one display for the whole process, and a failure at any
 * step of create ends in null. Reading uses whichever context is current on the thread, so
 * makeCurrent has to come first.
 */
#include "egl/OffscreenContext.h"

#include <algorithm>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace {

constexpr size_t kBytesPerPixel = 4;

/// Opened once and never terminated, since terminating it would destroy every other context of the process.
EGLDisplay display() {
    // Runs once, even with several threads. A failure is remembered too: each later chooseConfig
    // then gets EGL_NO_DISPLAY and finds no config.
    static const EGLDisplay shared = [] {
        const EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        return eglInitialize(opened, nullptr, nullptr) ? opened : EGL_NO_DISPLAY;
    }();
    return shared;
}

EGLConfig chooseConfig() {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 16, EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, with a count of 0, so both tests are
    // needed.
    return eglChooseConfig(display(), wanted, &config, 1, &count) && count > 0 ? config : nullptr;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const EGLConfig config = chooseConfig();
    // eglCreateContext makes a context for the API bound on this thread, so the binding has to
    // come before it.
    if (!config || !eglBindAPI(EGL_OPENGL_ES_API)) return nullptr;

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // From here on the object owns the handles, so an early return destroys whichever of them was
    // made. The constructor is private, which rules out std::make_unique.
    std::unique_ptr<OffscreenContext> result(new OffscreenContext(width, height));
    result->surface_ = eglCreatePbufferSurface(display(), config, size);
    result->context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    if (!result->surface_ || !result->context_ || !result->makeCurrent()) return nullptr;
    return result;
}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context that is still current, so it is unbound first. Another
    // context that is current stays so.
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display(), context_);
    if (surface_) eglDestroySurface(display(), surface_);
}

bool OffscreenContext::makeCurrent() {
    return eglMakeCurrent(display(), surface_, surface_, context_) == EGL_TRUE;
}

bool OffscreenContext::releaseCurrent() {
    return eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) == EGL_TRUE;
}

std::vector<std::uint8_t> OffscreenContext::readPixels() const {
    // Rows are a multiple of 4 bytes, so GL's default pack alignment of 4 adds no padding between
    // them.
    const size_t rowBytes = width_ * kBytesPerPixel;
    std::vector<std::uint8_t> pixels(rowBytes * height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // GL delivers the bottom row first.
    const auto row = [&](int y) { return pixels.data() + y * rowBytes; };
    // Swaps rows from the outside in: of 5 rows, 0 changes with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    return pixels;
}
