#include "gltf/PictureCheck.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <stb/stb_image.h>

namespace {

/// Cut short, a Radiance picture is decoded for ever, and a Softimage one is converted from a null pointer.
constexpr std::string_view kRadianceSignature = "#?";
constexpr std::string_view kSoftimageSignature = "\x53\x80\xF6\x34";

/// With 16 bits a channel, these are expanded to RGBA in a block of half the size that is then read.
constexpr std::string_view kGreyMapSignature = "P5";
constexpr std::string_view kPixMapSignature = "P6";

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// A PNG chunk starts with its length and its type, four bytes each, and ends with four bytes of checksum.
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kChunkChecksumSize = 4;
constexpr std::string_view kLastChunkType = "IEND";

/// 256 MB as RGBA.
constexpr int64_t kMaxPixels = int64_t{8192} * 8192;
/// What a blank PNG of one bit a pixel comes to; no format packs tighter.
constexpr int64_t kMaxPixelsPerByte = 8 * 1032;

/// The decoders allocate and fill whatever the header claims, however little follows it.
bool claimsPlausibleSize(const unsigned char* bytes, int size) {
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(bytes, size, &width, &height, nullptr)) return false;
    // The height of a BMP that starts with its top row is negative.
    const int64_t pixels = std::abs(int64_t{width} * height);
    return pixels > 0 && pixels <= kMaxPixels && pixels <= size * kMaxPixelsPerByte;
}

uint32_t bigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < sizeof(value); ++i) value = value << CHAR_BIT | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The PNG decoder makes room for each chunk of pixel data as its length claims, before it reads a byte of it; no other
/// chunk that runs past the file decodes either. What follows the last chunk is never read.
bool pngChunksFitInFile(std::string_view file) {
    for (size_t offset = kPngSignature.size(); file.size() - offset >= kChunkHeaderSize;) {
        const std::string_view header = file.substr(offset, kChunkHeaderSize);
        const uint32_t length = bigEndian32(header);
        if (length > file.size() - offset - kChunkHeaderSize) return false;
        if (header.substr(sizeof(length)) == kLastChunkType) break;
        offset += std::min(kChunkHeaderSize + length + kChunkChecksumSize, file.size() - offset);
    }
    return true;
}

}  // namespace

bool isSafeToDecode(const unsigned char* bytes, size_t size) {
    if (size == 0 || size > INT_MAX) return false;
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const auto startsWith = [file](std::string_view signature) {
        return file.substr(0, signature.size()) == signature;
    };

    if (startsWith(kRadianceSignature) || startsWith(kSoftimageSignature)) return false;
    if (startsWith(kPngSignature) && !pngChunksFitInFile(file)) return false;
    const bool isPortableMap = startsWith(kGreyMapSignature) || startsWith(kPixMapSignature);
    if (isPortableMap && stbi_is_16_bit_from_memory(bytes, static_cast<int>(size))) return false;
    return claimsPlausibleSize(bytes, static_cast<int>(size));
}
