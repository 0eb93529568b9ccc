#pragma once

#include <cstdint>

/// A run of bits in a packed byte of a node or road.
struct BitField {
    int shift;
    int width;

    [[nodiscard]] constexpr uint8_t mask() const { return static_cast<uint8_t>(((1U << width) - 1) << shift); }
    [[nodiscard]] constexpr int read(uint8_t bits) const { return (bits & mask()) >> shift; }

    /// A value that is too wide spills into the fields above, as stored maps may rely on.
    constexpr void add(uint8_t& bits, int value) const {
        bits = static_cast<uint8_t>(bits | (static_cast<unsigned>(value) << shift));
    }
};
