/*
 * Manages an owned pixel buffer and pads it to power-of-two sides, replacing the old buffer only
 * once the new one is filled.
 */
#include "database/data/pictures/QJTexture.h"

#include <cstdlib>
#include <cstring>

namespace {

/// The largest power of two that an `int` holds.
constexpr int kLargestSide = 1 << 30;

int nextPowerOfTwo(int value) {
    int power = 1;
    while (power < value) power *= 2;
    return power;
}

}  // namespace

QJTexture::~QJTexture() {
    std::free(pixels);
}

void QJTexture::dropPixels() {
    std::free(pixels);
    pixels = nullptr;
    // With the flag cleared, a newly assigned buffer can be padded again.
    paddedWidth = paddedHeight = 0;
    padded = false;
}

bool QJTexture::optimize() {
    if (padded || !pixels || width <= 0 || height <= 0) return true;
    // A longer side would make the doubling in `nextPowerOfTwo` overflow.
    if (width > kLargestSide || height > kLargestSide) return false;

    const int columns = nextPowerOfTwo(width);
    const int rows = nextPowerOfTwo(height);
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    const size_t stride = static_cast<size_t>(columns) * kBytesPerPixel;
    auto* buffer = static_cast<unsigned char*>(std::calloc(rows, stride));
    if (!buffer) return false;
    // A picture 5 wide has rows of 20 bytes, placed 32 bytes apart; the zeros from `calloc` remain
    // as the padding.
    for (int row = 0; row < height; ++row) std::memcpy(buffer + row * stride, pixels + row * rowBytes, rowBytes);

    std::free(pixels);
    pixels = buffer;
    paddedWidth = columns;
    paddedHeight = rows;
    padded = true;
    return true;
}
