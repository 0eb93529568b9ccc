/*
 * Stores bitmaps and sizes by name in two independent maps. Bitmaps are copied on the way in and
 * out, so the cache and its callers never share a buffer.
 */
#include "scene/resources/PictureCache.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "database/data/pictures/QJTexture.h"

bool PictureCache::copyBitmap(const std::string& name, int& width, int& height, unsigned char** pixels) const {
    const auto found = bitmaps_.find(name);
    if (found == bitmaps_.end()) return false;
    const Bitmap& bitmap = found->second;
    auto* copy = static_cast<unsigned char*>(std::malloc(bitmap.rgba.size()));
    if (!copy) return false;

    std::copy(bitmap.rgba.begin(), bitmap.rgba.end(), copy);
    // The old buffer goes only once the copy is complete; a failed allocation has left it
    // untouched.
    std::free(std::exchange(*pixels, copy));
    width = bitmap.size.width;
    height = bitmap.size.height;
    return true;
}

void PictureCache::keepBitmap(const std::string& name, int width, int height, const unsigned char* pixels) {
    if (!pixels || width <= 0 || height <= 0) return;
    // The cast comes first so that the whole product is computed in size_t, not int.
    const size_t byteCount = static_cast<size_t>(width) * height * QJTexture::kBytesPerPixel;
    bitmaps_[name] = {{width, height}, {pixels, pixels + byteCount}};
}

bool PictureCache::getSize(const std::string& name, int& width, int& height) const {
    const auto found = sizes_.find(name);
    if (found == sizes_.end()) return false;
    width = found->second.width;
    height = found->second.height;
    return true;
}

void PictureCache::keepSize(const std::string& name, int width, int height) {
    // Unlike keepBitmap, this takes any size, so the caller has to sort out failed requests.
    sizes_[name] = {width, height};
}

void PictureCache::clear() {
    bitmaps_.clear();
    sizes_.clear();
}
