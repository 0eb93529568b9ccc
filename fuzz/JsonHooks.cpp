// libFuzzer's hooks for the targets whose input is JSON.

#include "mutation/Mutators.h"

// The input is copied into a string first, so the result can be written over the same buffer.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return mutateInto(data, maxSize, fileOf(data, size), seed, mutateJson);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* donor, size_t donorSize,
                                            uint8_t* out, size_t maxSize, unsigned seed) {
    // `graftJson` changes nothing when either input fails to parse; the result is then `data` as
    // it came, cut to `maxSize`.
    return mutateInto(out, maxSize, fileOf(data, size), seed,
                      [&](std::string& file, Dice& dice) { graftJson(file, fileOf(donor, donorSize), dice); });
}
