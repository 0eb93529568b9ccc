#pragma once

#include <cstddef>
#include <iterator>
#include <random>

/// The random choices of one mutation, repeatable from its seed.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// `count` must be positive.
    size_t below(size_t count) { return engine_() % count; }
    bool oneIn(size_t count) { return below(count) == 0; }

    /// `items` must not be empty.
    template <class Items>
    auto& pick(Items& items) {
        return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(below(std::size(items))));
    }

private:
    std::mt19937 engine_;
};
