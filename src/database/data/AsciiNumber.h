#pragma once

/// Reads a number from the start of `text`: hexadecimal after "0x", otherwise decimal with an optional exponent.
/// Unlike `strtod` it ignores the locale, skips no blanks and takes a sign wherever it stands. Null gives 0.
[[nodiscard]] double asciiToDouble(const char* text);

/// `asciiToDouble` from the first digit on, so a sign or point before it is lost; 0 without a digit.
[[nodiscard]] double findAsciiToDouble(const char* text);
