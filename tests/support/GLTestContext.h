#pragma once

#include <memory>

#include "support/Frame.h"

class OffscreenContext;

/// A current GL context that offers no more than ES 2.0. The test fails if a GL error is pending when it goes.
class GLTestContext {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    explicit GLTestContext(int width = kWidth, int height = kHeight);
    ~GLTestContext();

    /// What has been drawn. With QJ_FRAMES=<folder> in the environment, it is also saved there as
    /// <suite>.<test>.<number>.png.
    [[nodiscard]] Frame read();

    /// Leaves no context current on this thread, as a host may between frames, until `makeCurrent`.
    void release();
    void makeCurrent();

    /// How many buffers, textures, programs, shaders, frame buffers and render buffers exist.
    [[nodiscard]] static int liveObjectCount();

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;

private:
    std::unique_ptr<OffscreenContext> context_;
    int framesRead_ = 0;
};
