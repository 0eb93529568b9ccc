/*
 * Supplies the changes to single numbers, texts and byte strings that the format mutators share.
 * `mutateText` looks for structure in a text, first a base64 payload, then numbers, and passes
 * what it finds to the matching helper; a text with neither goes to `mutateBytes`, which leaves
 * the change to libFuzzer. Numbers from texts, payloads and typed fields alike are changed by
 * `mutatedNumber`.
 */
#include "mutation/Values.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/DataUri.h"
#include "support/Base64.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr double kEdges[] = {0,
                             1,
                             2,
                             3,
                             4,
                             30,
                             255,
                             256,
                             65535,
                             65536,
                             1e6,
                             1e9,
                             1e12,
                             1e19,
                             1e30,
                             1e35,
                             1e160,
                             1e-7,
                             1e-30,
                             1e-300,
                             INT32_MAX - 1,
                             INT32_MAX,
                             INT32_MAX + 1.0,
                             UINT32_MAX,
                             0x1p62,
                             0x1p63,
                             FLT_MAX,
                             FLT_MIN,
                             DBL_MAX,
                             INFINITY,
                             NAN};
constexpr double kSteps[] = {1, 1, 1, 1, 2, 3, 4, 8, 20, 0.5, 0.01, 1e-4, 1e-8};
constexpr double kFactors[] = {-1, 0.5, 2, 10, 1000};
constexpr size_t kMaxGrowth = 64;
constexpr std::string_view kBase64Mark = ";base64,";

/// Where each run of digits starts.
std::vector<size_t> numbersIn(const std::string& text) {
    const auto continuesNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; };
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // A run also takes dots and minus signs: "7,-2.5" has the starts 0 and 2.
        if (continuesNumber(text[i]) && (i == 0 || !continuesNumber(text[i - 1]))) starts.push_back(i);
    }
    return starts;
}

void mutateNumberIn(std::string& text, const std::vector<size_t>& starts, Dice& dice) {
    const size_t start = dice.pick(starts);
    char* end = nullptr;
    const double old = std::strtod(&text[start], &end);
    // Another number of the same text makes points coincide and edges overlap.
    const double fresh = dice.oneIn(3) ? std::atof(&text[dice.pick(starts)]) : mutatedNumber(old, dice);
    // `strtod` may read nothing, as at a lone minus sign; `end` then equals the start and the new
    // number is inserted without removing anything.
    text.replace(start, end - &text[start], textOf(fresh));
}

void mutatePayload(std::string& bytes, Dice& dice) {
    if (bytes.size() < sizeof(float) || dice.oneIn(2)) return mutateBytes(bytes);
    // Picks a multiple of four bytes, so that whole floats are hit: 10 bytes hold two, at 0 and 4.
    char* const place = &bytes[dice.below(bytes.size() / sizeof(float)) * sizeof(float)];
    float value = 0;
    std::memcpy(&value, place, sizeof value);
    value = static_cast<float>(mutatedNumber(value, dice));
    std::memcpy(place, &value, sizeof value);
}

}  // namespace

double mutatedNumber(double value, Dice& dice) {
    const double sign = dice.oneIn(3) ? -1 : 1;
    if (dice.oneIn(3)) return sign * dice.pick(kEdges);
    // `sign` is left out of the product, as the factors have their own -1. From 10, a step of 0.5
    // with a negative sign gives 9.5.
    return dice.oneIn(5) ? value * dice.pick(kFactors) : value + sign * dice.pick(kSteps);
}

std::string textOf(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    // 15 digits keep 0.1 short; a value that does not read back the same, like the sum of 0.1 and
    // 0.2, gets the 17 that are enough for any finite double.
    if (std::atof(text) != value) std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void mutateBytes(std::string& bytes) {
    const size_t size = bytes.size();
    // libFuzzer changes the bytes in place and needs spare room to grow; the second resize cuts
    // the string to the size it returns.
    bytes.resize(size + kMaxGrowth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
}

void mutateText(std::string& text, Dice& dice) {
    if (dice.oneIn(5)) return mutateBytes(text);

    if (const size_t mark = text.find(kBase64Mark); mark != std::string::npos) {
        const size_t start = mark + kBase64Mark.size();
        // The payload is decoded, changed and encoded again, so the change lands in the data and
        // the base64 stays readable.
        std::string payload = QJBase64Decode(text.substr(start));
        mutatePayload(payload, dice);
        text.replace(start, std::string::npos, toBase64(payload));
    } else if (const auto starts = numbersIn(text); !starts.empty()) {
        mutateNumberIn(text, starts, dice);
    } else {
        mutateBytes(text);
    }
}
