/*
 * Counts references to image data and keeps a process-wide cache of it by name. The cache holds a
 * reference to each entry, but a lookup returns a bare pointer.
 */
#include "gltf/gltf10/ImageData.h"

namespace gltf10 {

void ImageDataCounting::acquire(ImageData* data) {
    data->addRef();
}

void ImageDataCounting::release(ImageData* data) {
    data->releaseRef();
}

ImageDataRef ImageData::create() {
    ImageDataRef data(new ImageData);
    // Lowers the count directly, since `releaseRef` would delete the object at zero.
    --data->refCount_;
    return data;
}

void ImageData::releaseRef() {
    if (--refCount_ == 0) delete this;
}

ImageData* ImageData::getBitmapDataInCache(const std::string& pictureName) {
    const auto entry = _chacheImage().find(pictureName);
    return entry == _chacheImage().end() ? nullptr : entry->second.get();
}

void ImageData::addBitmapDataInCache(const std::string& pictureName, ImageData* data) {
    // The first entry under a name stays; later ones are ignored.
    if (data && !pictureName.empty()) _chacheImage().try_emplace(pictureName, data);
}

void ImageData::clearAllImage() {
    _chacheImage().clear();
}

std::map<std::string, ImageDataRef>& ImageData::_chacheImage() {
    static std::map<std::string, ImageDataRef> cache;
    return cache;
}

}  // namespace gltf10
