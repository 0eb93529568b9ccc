/*
 * Serves pictures that a JSON text carries as data URIs. The constructor only stores the URIs;
 * load and getSize look up a name and decode on demand. decode also records the size, so it must
 * have run before writeSize reads it.
 */
#include "scene/resources/ImageContent.h"

#include <vector>

#include <stb/stb_image.h>

#include "foundation/DataUri.h"
#include "foundation/Json.h"
#include "gltf/PictureCheck.h"

ImageContent::ImageContent(std::string_view json) {
    const JsonDocument document(json);
    for (const JsonValue element : document.root()["qjis"]) {
        auto name = element["name"].string();
        auto content = element["content"].string();
        if (name && content && !name->empty())
            pictures_.try_emplace(std::move(*name), Picture{std::move(*content), {}});
    }
}

void ImageContent::load(const std::string& name, int& width, int& height, unsigned char** pixels) {
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) return;
    Picture& picture = found->second;
    if (unsigned char* decoded = picture.decode()) *pixels = decoded;
    picture.writeSize(width, height);
}

void ImageContent::getSize(const std::string& name, int& width, int& height) {
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) return;
    Picture& picture = found->second;
    // Only the size is wanted, so the pixels are freed at once; a null from a failed decode is
    // harmless here.
    if (!picture.size) stbi_image_free(picture.decode());
    picture.writeSize(width, height);
}

unsigned char* ImageContent::Picture::decode() {
    // Set before anything can fail, so getSize does not try a broken picture again.
    size = Size{};
    std::vector<unsigned char> bytes;
    if (!QJDecodeDataURI(bytes, uri, 0, false) || !isSafeToDecode(bytes.data(), bytes.size())) return nullptr;

    Size decoded;
    // Asks for four channels whatever the picture itself has.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &decoded.width,
                                                  &decoded.height, nullptr, STBI_rgb_alpha);
    if (pixels) size = decoded;
    return pixels;
}

void ImageContent::Picture::writeSize(int& width, int& height) const {
    if (size->width == 0) return;
    width = size->width;
    height = size->height;
}
