#pragma once

// Operations that give their rounding error along with their result. They need every operation rounded on its own: no
// fused multiply-add, no fast-math.

#include "foundation/exact/ErrorBounds.h"

/// The exact result is `value` + `error`.
struct Rounded {
    double value;
    double error;
};

inline Rounded exactSum(double a, double b) {
    const double sum = a + b;
    const double shareOfB = sum - a;
    const double shareOfA = sum - shareOfB;
    return {sum, (a - shareOfA) + (b - shareOfB)};
}

inline Rounded exactDifference(double a, double b) {
    return exactSum(a, -b);
}

inline Rounded exactProduct(double a, double b) {
    exactinit();
    const auto halves = [](double whole) {
        const double scaled = splitter * whole;
        const double upper = scaled - (scaled - whole);
        return Rounded{upper, whole - upper};
    };
    const auto [aUpper, aLower] = halves(a);
    const auto [bUpper, bLower] = halves(b);
    const double product = a * b;
    return {product, aLower * bLower - (product - aUpper * bUpper - aLower * bUpper - aUpper * bLower)};
}
