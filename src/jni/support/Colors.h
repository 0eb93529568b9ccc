#pragma once

#include "foundation/Math.h"

/// Packs {red, green, blue, alpha} in 0..1 as ARGB. Channels are truncated, and neither clamped nor masked.
[[nodiscard]] int getIntColor(const float* rgba);

/// Unpacks ARGB into {red, green, blue, alpha} in 0..1.
void getFloatColor(int argb, Vec4f& out);

/// getFloatColor as an expression.
[[nodiscard]] Vec4f toFloatColor(int argb);
