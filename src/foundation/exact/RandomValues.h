#pragma once

// Whole numbers with random significands, for exercising exact arithmetic. They draw from `lrand48`.

/// From -2^53 up to 2^53.
[[nodiscard]] double uniformdoublerand();
/// The same, times a random power of two up to 2^511.
[[nodiscard]] double doublerand();
/// The same, times a random power of two up to 2^7.
[[nodiscard]] double narrowdoublerand();

/// From -2^24 up to 2^24.
[[nodiscard]] float uniformfloatrand();
/// The same, times a random power of two up to 2^63.
[[nodiscard]] float floatrand();
/// The same, times a random power of two up to 2^7.
[[nodiscard]] float narrowfloatrand();
