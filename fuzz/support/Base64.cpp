/*
 * Encodes raw bytes as Base64 text with protobuf's own helper.
 */
#include "support/Base64.h"

#include <google/protobuf/stubs/strutil.h>

std::string toBase64(std::string_view bytes) {
    std::string text;
    google::protobuf::Base64Escape(std::string(bytes), &text);
    return text;
}
