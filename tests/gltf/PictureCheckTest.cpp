#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "gltf/PictureCheck.h"

namespace {

/// A PNG of 2 x 2 grey pixels, as stb_image_write makes it.
std::string greyPng() {
    const unsigned char pixels[] = {10, 20, 30, 40};
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, 2, 2, 1, pixels, 2);
    return png;
}

/// A chunk's length comes just before its type.
constexpr size_t kLengthSize = 4;

/// The offset of the length of the first chunk of that type.
size_t lengthOf(const std::string& png, const std::string& type) {
    return png.find(type) - kLengthSize;
}

std::string withLength(std::string png, const std::string& type, const std::string& length) {
    return png.replace(lengthOf(png, type), length.size(), length);
}

bool safe(const std::string& bytes) {
    return isSafeToDecode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(PictureCheck, APngChunkMayNotClaimMoreThanTheFileHolds) {
    const std::string png = greyPng();
    ASSERT_TRUE(safe(png));

    // The decoder would make room for 704 MB before it noticed that they are missing.
    EXPECT_FALSE(safe(withLength(png, "IDAT", std::string("\x2c\x00\x00\x16", 4))));
    EXPECT_FALSE(safe(png.substr(0, lengthOf(png, "IDAT") + 10)));
    EXPECT_FALSE(safe(withLength(png, "IHDR", std::string("\xff\xff\xff\xf0", 4))));

    // Nothing after the last chunk is read, and its checksum may be missing.
    EXPECT_TRUE(safe(png + std::string("\x7f\xff\xff\xffIDAT", 8)));
    EXPECT_TRUE(safe(png.substr(0, png.size() - 4)));
}

}  // namespace
