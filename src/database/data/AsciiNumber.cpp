/*
 * Converts text to numbers by hand, character by character, with no error report: reading ends at
 * the first character that does not fit, and what came before counts. `asciiToDouble` picks
 * hexadecimal or decimal, and `findAsciiToDouble` first skips ahead to a digit.
 */
#include "database/data/AsciiNumber.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

double readHexadecimal(const char* text) {
    // "0x1F" gives 1 * 16 + 15 = 31, and "0x" without digits gives 0.
    double value = 0;
    while (const auto digit = hexDigit(*text++)) value = value * 16 + *digit;
    return value;
}

/// Reads a mantissa or an exponent and leaves `text` at the first character that is no sign, point or digit.
double readDecimal(const char*& text) {
    double sign = 1;
    double value = 0;
    double step = 0.1;
    bool afterPoint = false;
    for (;; ++text) {
        const char c = *text;
        if (c == '-' || c == '+') {
            // The last sign wins and applies to the whole number, so "1-2" gives -12.
            sign = c == '-' ? -1 : 1;
        } else if (c == '.') {
            afterPoint = true;
        } else if (c < '0' || c > '9') {
            return sign * value;
        } else if (afterPoint) {
            value += (c - '0') * step;
            step *= 0.1;
        } else {
            value = value * 10 + (c - '0');
        }
    }
}

}  // namespace

double asciiToDouble(const char* text) {
    if (!text) return 0;
    if (text[0] == '0' && text[1] == 'x') return readHexadecimal(text + 2);
    const double mantissa = readDecimal(text);
    if (*text != 'e' && *text != 'E') return mantissa;
    ++text;
    // "1.5e2" gives 1.5 * 10^2 = 150. The exponent goes through the same reader, so it may have a
    // sign or a fraction.
    return mantissa * std::pow(10.0, readDecimal(text));
}

double findAsciiToDouble(const char* text) {
    // "-3.5" gives 3.5 and ".5" gives 5. Without a digit `strpbrk` returns null, which
    // `asciiToDouble` turns into 0.
    return text ? asciiToDouble(std::strpbrk(text, "0123456789")) : 0;
}
