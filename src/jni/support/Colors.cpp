/*
 * Converts colours between four floats and one packed ARGB int; both directions walk the same
 * shift table, so they agree on where each channel lies.
 */
#include "jni/support/Colors.h"

#include <cstdint>

#include "jni/support/Numbers.h"

namespace {

constexpr float kChannelMax = 255.0f;
constexpr uint32_t kChannelMask = 0xFF;

/// Where red, green, blue and alpha lie in an ARGB word.
constexpr int kShifts[] = {16, 8, 0, 24};

}  // namespace

int getIntColor(const float* rgba) {
    uint32_t argb = 0;
    for (int i = 0; i < Vec4f::num_components; ++i) {
        // Truncation makes a round trip lossy: 0.5 gives 127.5, is stored as 127 and unpacks to
        // about 0.498.
        argb |= static_cast<uint32_t>(truncateToInt(rgba[i] * kChannelMax)) << kShifts[i];
    }
    return static_cast<int>(argb);
}

void getFloatColor(int argb, Vec4f& out) {
    for (int i = 0; i < Vec4f::num_components; ++i) {
        out[i] = static_cast<float>(static_cast<uint32_t>(argb) >> kShifts[i] & kChannelMask) / kChannelMax;
    }
}

Vec4f toFloatColor(int argb) {
    Vec4f color;
    getFloatColor(argb, color);
    return color;
}
