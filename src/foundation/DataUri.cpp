/*
 * Recognises data URIs by a fixed list of base64 prefixes and decodes what follows. One table,
 * built at compile time, serves both the digit test and the decoder, and `payloadOf` serves both
 * the check and the decoding, so each pair agrees on what it accepts.
 */
#include "foundation/DataUri.h"

#include <array>
#include <climits>
#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerDigit = 6;
constexpr uint8_t kNoDigit = 0xFF;

// Has an entry for each value of an unsigned char, so a lookup needs no range check.
constexpr auto kDigitValues = [] {
    std::array<uint8_t, UCHAR_MAX + 1> values{};
    for (uint8_t& value : values) value = kNoDigit;
    for (size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint8_t>(i);
    }
    return values;
}();

constexpr std::string_view kPrefixes[] = {"data:application/octet-stream;base64,", "data:image/jpeg;base64,",
                                          "data:image/png;base64,", "data:text/plain;base64,"};

std::optional<std::string_view> payloadOf(std::string_view uri) {
    // The comparison is exact, including case and parameters: "data:image/PNG;base64," does not
    // match.
    for (const std::string_view prefix : kPrefixes) {
        if (uri.substr(0, prefix.size()) == prefix) return uri.substr(prefix.size());
    }
    return std::nullopt;
}

}  // namespace

bool QJIsBase64(unsigned char c) {
    return kDigitValues[c] != kNoDigit;
}

std::string QJBase64Decode(std::string_view text) {
    std::string bytes;
    // Enough for any length: 12 characters reserve 12 / 8 * 6 + 6 = 12 bytes and yield at most 9.
    bytes.reserve(text.size() / CHAR_BIT * kBitsPerDigit + kBitsPerDigit);
    uint32_t bits = 0;
    int pendingBits = 0;
    for (const unsigned char c : text) {
        if (!QJIsBase64(c)) break;
        bits = bits << kBitsPerDigit | kDigitValues[c];
        pendingBits += kBitsPerDigit;
        // For "TWFu" the second digit makes 12 pending bits: the upper 8 become 'M' and 4 wait for
        // the next digit. Older bits remain above them in `bits`, but the cast to char cuts them
        // off. Fewer than 8 bits left at the end are dropped.
        if (pendingBits >= CHAR_BIT) {
            pendingBits -= CHAR_BIT;
            bytes.push_back(static_cast<char>(bits >> pendingBits));
        }
    }
    return bytes;
}

bool QJIsDataURI(std::string_view text) {
    return payloadOf(text).has_value();
}

bool QJDecodeDataURI(std::vector<unsigned char>& out, std::string_view uri, size_t requiredBytes, bool checkSize) {
    // Text that is no data URI turns into an empty payload, so it fails the same test as a URI
    // without bytes.
    const std::string bytes = QJBase64Decode(payloadOf(uri).value_or(""));
    if (bytes.empty() || (checkSize && bytes.size() != requiredBytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}
