/*
 * Builds whole numbers from 31-bit draws and optionally scales them by a random power of two,
 * which leaves the significand as drawn.
 */
#include "foundation/exact/RandomValues.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kBitsPerDraw = 31;
constexpr int kFirstExponentBit = 9;
constexpr int kDoubleExponentBits = 9;
constexpr int kFloatExponentBits = 6;
constexpr int kNarrowExponentBits = 3;

// Shifts 0..2^31 - 1 down to -2^30..2^30 - 1.
long signedDraw() {
    return lrand48() - (1L << (kBitsPerDraw - 1));
}

template <class Real>
Real withRandomExponent(Real value, int exponentBits) {
    // The shift binds tighter than the mask: 9 exponent bits give 0..511.
    const long exponent = lrand48() >> kFirstExponentBit & ((1L << exponentBits) - 1);
    return std::ldexp(value, static_cast<int>(exponent));
}

}  // namespace

double uniformdoublerand() {
    constexpr int kLowBits = 23;
    // The signed draw supplies multiples of 2^23, and the next draw, cut to 23 bits, fills the gap
    // between them.
    const double high = std::ldexp(static_cast<double>(signedDraw()), kLowBits);
    return high + static_cast<double>(lrand48() >> (kBitsPerDraw - kLowBits));
}

double doublerand() {
    return withRandomExponent(uniformdoublerand(), kDoubleExponentBits);
}

double narrowdoublerand() {
    return withRandomExponent(uniformdoublerand(), kNarrowExponentBits);
}

float uniformfloatrand() {
    constexpr int kSurplusBits = 6;
    // Dropping 6 bits leaves at most 2^24 in magnitude, which a float holds exactly.
    return static_cast<float>(signedDraw() >> kSurplusBits);
}

float floatrand() {
    return withRandomExponent(uniformfloatrand(), kFloatExponentBits);
}

float narrowfloatrand() {
    return withRandomExponent(uniformfloatrand(), kNarrowExponentBits);
}
