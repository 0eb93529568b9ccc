/*
 * Reads, counts and compares the pixels of an RGBA byte buffer, and writes it out as a PNG.
 * Everything goes through a row-by-row pixel index, which `pixel` turns into four channels from 0
 * to 1.
 */
#include "support/Frame.h"

#include <stb/stb_image_write.h>

namespace {

constexpr int kChannels = 4;

}  // namespace

Frame::Frame(int width, int height, std::vector<uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Vec4f Frame::pixel(size_t index) const {
    const uint8_t* bytes = &pixels_[index * kChannels];
    return Vec4f(bytes[0], bytes[1], bytes[2], bytes[3]) / UINT8_MAX;
}

Vec4f Frame::at(const Vec2f& point) const {
    if (point.x() >= 0 && point.y() >= 0 && point.x() < width_ && point.y() < height_) {
        // Fractions are cut off, so in a frame 400 wide the point (2.7, 1.2) reads index 1 * 400 +
        // 2 = 402.
        return pixel(static_cast<size_t>(point.y()) * width_ + static_cast<size_t>(point.x()));
    }
    // This does not end the test, so a colour must still be returned.
    ADD_FAILURE() << "(" << point.x() << ", " << point.y() << ") lies outside the frame";
    return {};
}

int Frame::count(const Vec4f& color) const {
    int found = 0;
    for (size_t i = 0; i < pixelCount(); ++i) found += isSameColor(pixel(i), color);
    return found;
}

int Frame::differences(const Frame& other, float tolerance) const {
    // Frames of different sizes count as different in every pixel of this one.
    if (width_ != other.width_ || height_ != other.height_) return static_cast<int>(pixelCount());
    int found = 0;
    for (size_t i = 0; i < pixelCount(); ++i) found += !isSameColor(pixel(i), other.pixel(i), tolerance);
    return found;
}

bool Frame::savePng(const std::string& path) const {
    std::vector<uint8_t> opaque = pixels_;
    // Alpha is every fourth byte, from index 3. Only the copy changes.
    for (size_t alpha = kChannels - 1; alpha < opaque.size(); alpha += kChannels) opaque[alpha] = UINT8_MAX;
    return stbi_write_png(path.c_str(), width_, height_, kChannels, opaque.data(), width_ * kChannels) != 0;
}

bool Frame::isSameColor(const Vec4f& a, const Vec4f& b, float tolerance) {
    const Vec4f difference = a - b;
    return std::abs(difference.r()) <= tolerance && std::abs(difference.g()) <= tolerance &&
           std::abs(difference.b()) <= tolerance;
}
