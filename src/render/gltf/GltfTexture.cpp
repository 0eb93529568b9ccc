/*
 * Converts decoded glTF pictures to 8-bit RGBA, uploads them under a name in the view, and adjusts
 * the requested sampling to what the device can draw. The sampling is chosen after the upload,
 * because it depends on the picture's size and on whether the texture is new.
 */
#include "render/gltf/GltfTexture.h"

#include <cstring>

#include "render/gl/GLExtensions.h"

namespace {

constexpr int kRgbaChannels = 4;
constexpr int kBitsPerByte = 8;
constexpr uint8_t kOpaque = 255;

bool isPowerOfTwo(int size) {
    // A power of two shares no bit with its predecessor: 64 & 63 is 0, but 96 & 95 is 64.
    return size > 0 && (size & (size - 1)) == 0;
}

bool isPlainFilter(GLenum filter) {
    return filter == GL_NEAREST || filter == GL_LINEAR;
}

bool isMipmapFilter(GLenum filter) {
    // The four mipmap filters have consecutive numbers in GL, so a range test covers them.
    return filter >= GL_NEAREST_MIPMAP_NEAREST && filter <= GL_LINEAR_MIPMAP_LINEAR;
}

GLenum knownWrap(GLenum wrap) {
    return wrap == GL_CLAMP_TO_EDGE || wrap == GL_MIRRORED_REPEAT ? wrap : GL_REPEAT;
}

uint8_t highByte(const unsigned char* channel) {
    uint16_t value = 0;
    // Copied rather than cast, since the address may be odd. The value is read in the host's byte
    // order, and 0xABCD becomes 0xAB.
    std::memcpy(&value, channel, sizeof value);
    return static_cast<uint8_t>(value >> kBitsPerByte);
}

GLTexture upload(const GltfPicture& picture) {
    const std::vector<uint8_t> pixels = picture.toRgba();
    return pixels.empty() ? GLTexture() : GLTexture(picture.width, picture.height, pixels.data());
}

}  // namespace

std::vector<uint8_t> GltfPicture::toRgba() const {
    const bool isWide = bits == 2 * kBitsPerByte;
    if (width <= 0 || height <= 0 || channels < 1 || channels > kRgbaChannels) return {};
    if (bits != kBitsPerByte && !isWide) return {};
    const size_t channelSize = bits / kBitsPerByte;
    const size_t pixelSize = channels * channelSize;
    const uint64_t pixelCount = static_cast<uint64_t>(width) * height;
    // Dividing avoids an overflow in the product. A 2 x 2 picture of 3 one-byte channels needs 12
    // bytes; with 11, 11 / 3 is 3, less than 4, and the result is empty.
    if (pixelCount > bytes.size() / pixelSize) return {};

    const bool isGrey = channels <= 2;
    // Two channels are grey and alpha, four are colour and alpha, with alpha last in both. So (g,
    // a) becomes (g, g, g, a), and one or three channels get an opaque alpha.
    const bool hasAlpha = channels % 2 == 0;
    std::vector<uint8_t> rgba(static_cast<size_t>(pixelCount) * kRgbaChannels);
    const unsigned char* pixel = bytes.data();
    const auto channel = [&](int number) { return isWide ? highByte(pixel + number * channelSize) : pixel[number]; };
    for (auto out = rgba.begin(); out != rgba.end(); pixel += pixelSize) {
        for (const int color : {0, 1, 2}) *out++ = channel(isGrey ? 0 : color);
        *out++ = hasAlpha ? channel(channels - 1) : kOpaque;
    }
    return rgba;
}

TextureSampling drawableSampling(TextureSampling wanted, bool canRepeatAndMipmap) {
    if (!isPlainFilter(wanted.minFilter) && !isMipmapFilter(wanted.minFilter)) wanted.minFilter = GL_LINEAR;
    if (!isPlainFilter(wanted.magFilter)) wanted.magFilter = GL_LINEAR;
    wanted.wrapS = knownWrap(wanted.wrapS);
    wanted.wrapT = knownWrap(wanted.wrapT);

    const bool isClamped = wanted.wrapS == GL_CLAMP_TO_EDGE && wanted.wrapT == GL_CLAMP_TO_EDGE;
    // Without the extension, OpenGL ES 2.0 samples a texture whose sides are not powers of two as
    // black if it repeats or uses mipmaps.
    const bool isDrawable = canRepeatAndMipmap || (isClamped && isPlainFilter(wanted.minFilter));
    return isDrawable ? wanted : TextureSampling(GL_CLAMP_TO_EDGE, GL_LINEAR);
}

QJGLTFTextureState makeGltfTexture(QJView* view, const std::string& name, const GltfPicture& picture,
                                   const TextureSampling& sampling) {
    bool isNew = false;
    QJGLTFTextureState texture(view, name, [&] {
        isNew = true;
        return upload(picture);
    });
    // The texture that the view already had may show another picture, of a size that GL does not tell.
    const bool takesAnySize = hasGLExtension("GL_OES_texture_npot");
    // A reused texture of unknown size keeps its present sampling unless the device takes any
    // size.
    if (!texture || (!isNew && !takesAnySize)) return texture;

    const TextureSampling drawable =
        drawableSampling(sampling, takesAnySize || (isPowerOfTwo(picture.width) && isPowerOfTwo(picture.height)));
    texture.bind();
    drawable.apply();
    // Has to follow the upload and the bind, as it builds the smaller levels from level 0 of the
    // bound texture.
    if (isMipmapFilter(drawable.minFilter)) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}
