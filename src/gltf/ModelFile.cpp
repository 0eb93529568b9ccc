/*
 * Looks at the raw side of a model file: the numbers at the head of a container, the folder of a
 * path and the nesting depth of JSON text.
 */
#include "gltf/ModelFile.h"

namespace gltf {

namespace {

constexpr size_t kLengthOffset = 8;
constexpr size_t kContentLengthOffset = 12;
constexpr size_t kContentFormatOffset = 16;
constexpr int kMaxJsonDepth = 100;

}  // namespace

// `bytes` must hold at least 20 bytes, as the last number starts at 16.
ContainerHeader readContainerHeader(const unsigned char* bytes) {
    return {readLittleEndian32(bytes + kLengthOffset), readLittleEndian32(bytes + kContentLengthOffset),
            readLittleEndian32(bytes + kContentFormatOffset)};
}

uint32_t readLittleEndian32(const unsigned char* bytes) {
    // Widened before the shift, since a byte of 128 or more shifted by 24 would not fit an `int`.
    // Bytes 1, 2, 0, 0 give 1 + 512 = 513.
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

std::string BaseFolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

bool isNestedTooDeeply(std::string_view json) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote doesn't end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Unmatched closers leave the depth at 0; below it, later openings could nest deeper
            // than the limit.
            --depth;
        }
    }
    return false;
}

}  // namespace gltf
