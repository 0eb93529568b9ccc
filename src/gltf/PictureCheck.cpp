#include "gltf/PictureCheck.h"

#include <climits>
#include <string_view>

#include <stb/stb_image.h>

namespace {

/// Cut short, a Radiance picture is decoded for ever, and a Softimage one is converted from a null pointer.
constexpr std::string_view kRadianceSignature = "#?";
constexpr std::string_view kSoftimageSignature = "\x53\x80\xF6\x34";

/// With 16 bits a channel, these are expanded to RGBA in a block of half the size that is then read.
constexpr std::string_view kGreyMapSignature = "P5";
constexpr std::string_view kPixMapSignature = "P6";

}  // namespace

bool isSafeToDecode(const unsigned char* bytes, size_t size) {
    if (size == 0 || size > INT_MAX) return false;
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const auto startsWith = [file](std::string_view signature) {
        return file.substr(0, signature.size()) == signature;
    };

    if (startsWith(kGreyMapSignature) || startsWith(kPixMapSignature)) {
        return !stbi_is_16_bit_from_memory(bytes, static_cast<int>(size));
    }
    return !startsWith(kRadianceSignature) && !startsWith(kSoftimageSignature);
}
