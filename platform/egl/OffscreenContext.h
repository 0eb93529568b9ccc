#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// An OpenGL ES 2 context that draws into memory, for hosts and tests without a display.
///
/// Its surface has 8 bits each of red, green, blue, alpha and stencil, and at least 16 of depth.
class OffscreenContext {
public:
    /// Makes the context current on this thread, with the GL viewport over the whole surface. Null if EGL refuses.
    [[nodiscard]] static std::unique_ptr<OffscreenContext> create(int width, int height);

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    bool makeCurrent();
    /// Leaves this thread with no context current, whichever was.
    static bool releaseCurrent();

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    /// The surface as RGBA bytes, top row first. The context must be current.
    [[nodiscard]] std::vector<std::uint8_t> readPixels() const;

private:
    OffscreenContext(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};
