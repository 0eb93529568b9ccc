#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Whether `c` is one of the 64 digits of RFC 4648's standard alphabet; the padding '=' is not.
[[nodiscard]] bool QJIsBase64(unsigned char c);

/// Decodes up to the first character that is no base64 digit, be it padding, a line break or anything else.
[[nodiscard]] std::string QJBase64Decode(std::string_view text);

/// Whether the text starts as a base64 data URI of an octet stream, a PNG or JPEG picture, or plain text.
[[nodiscard]] bool QJIsDataURI(std::string_view text);

/// Replaces `out` with the content of a data URI. Fails, leaving `out` alone, when `uri` is none or holds no bytes, or,
/// with `checkSize`, when it does not hold exactly `requiredBytes`.
bool QJDecodeDataURI(std::vector<unsigned char>& out, std::string_view uri, size_t requiredBytes, bool checkSize);
