#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/Math.h"

/// What was drawn: RGBA bytes, top row first, as screen points run.
class Frame {
public:
    /// What rounding to bytes, and blending, may cost a channel.
    static constexpr float kTolerance = 2.5f / 255;

    Frame(int width, int height, std::vector<uint8_t> pixels);

    /// Channels from 0 to 1. A point outside the frame fails the test.
    [[nodiscard]] Vec4f at(const Vec2f& point) const;
    /// How many pixels have this red, green and blue.
    [[nodiscard]] int count(const Vec4f& color) const;
    /// How many pixels differ from `other` by more than `tolerance` in red, green or blue.
    [[nodiscard]] int differences(const Frame& other, float tolerance = 0) const;

    /// Writes an opaque PNG.
    [[nodiscard]] bool savePng(const std::string& path) const;

    /// Compares red, green and blue only: blending leaves an alpha that no screen shows.
    [[nodiscard]] static bool isSameColor(const Vec4f& a, const Vec4f& b, float tolerance = kTolerance);

private:
    [[nodiscard]] Vec4f pixel(size_t index) const;
    [[nodiscard]] size_t pixelCount() const { return static_cast<size_t>(width_) * height_; }

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

MATCHER_P(IsColor, expected, "") {
    *result_listener << "which is " << arg.r() << ' ' << arg.g() << ' ' << arg.b() << " instead of " << expected.r()
                     << ' ' << expected.g() << ' ' << expected.b();
    return Frame::isSameColor(arg, expected);
}

inline const Vec4f kBlack(0, 0, 0, 1);
inline const Vec4f kWhite(1, 1, 1, 1);
inline const Vec4f kRed(1, 0, 0, 1);
inline const Vec4f kGreen(0, 1, 0, 1);
inline const Vec4f kBlue(0, 0, 1, 1);
