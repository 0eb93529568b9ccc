#pragma once

// Mutations that keep a file readable, so that the damage reaches the code behind the parser. Now and then, and for a
// file that does not parse, they change plain bytes instead.

#include <cstdint>
#include <string>

#include "mutation/Dice.h"

/// Changes a field of the container or of one of the messages inside it.
void mutateMap(std::string& file, Dice& dice);
/// Changes a value of a JSON text, or of the one in a binary glTF container.
void mutateJson(std::string& file, Dice& dice);
/// Copies a member of `donor` into the like-named place of `file`.
void graftJson(std::string& file, const std::string& donor, Dice& dice);

[[nodiscard]] inline std::string fileOf(const uint8_t* data, size_t size) {
    return {data, data + size};
}

/// Runs `mutate` on libFuzzer's buffer and returns the new size.
template <class Mutate>
size_t mutateInto(uint8_t* out, size_t maxSize, std::string file, unsigned seed, Mutate mutate) {
    Dice dice(seed);
    mutate(file, dice);
    return file.copy(reinterpret_cast<char*>(out), maxSize);
}
