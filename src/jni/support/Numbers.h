#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <jni.h>

/// Java's `(int) value`: toward zero, saturating, and 0 for NaN. The C++ cast is undefined for such values.
[[nodiscard]] inline jint truncateToInt(double value) {
    using Limits = std::numeric_limits<jint>;
    return std::isnan(value) ? 0 : static_cast<jint>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The nearest float, widened again. Hosts rely on getting some coordinates with no more than that precision.
[[nodiscard]] inline double roundToFloat(double value) {
    return static_cast<float>(value);
}
