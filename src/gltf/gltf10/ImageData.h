#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Counted.h"

namespace gltf10 {

class ImageData;

struct ImageDataCounting {
    static void acquire(ImageData* data);
    static void release(ImageData* data);
};

using ImageDataRef = Counted<ImageData, ImageDataCounting>;

/// A decoded picture, shared by every image that shows it. It is born with one reference and dies with its last.
///
/// Named pictures stay in a cache for the life of the process, so a later model that uses the name gets the same
/// picture, whatever file it points at. Nothing here is thread-safe.
class ImageData {
public:
    ImageData() = default;
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    /// A new picture whose only reference is the result.
    [[nodiscard]] static ImageDataRef create();

    void addRef() { ++refCount_; }
    void releaseRef();
    [[nodiscard]] int refCount() const { return refCount_; }

    /// Null for an unknown name. Adds no reference.
    [[nodiscard]] static ImageData* getBitmapDataInCache(const std::string& pictureName);
    /// The cache takes a reference of its own. An entry is never replaced, and the empty name never cached.
    static void addBitmapDataInCache(const std::string& pictureName, ImageData* data);
    static void clearAllImage();

    std::string name;
    int width = 0;
    int height = 0;
    /// Channels of one byte each, 1 to 4, as the picture's file has them.
    int component = 0;
    std::string bufferView;
    std::string mimeType;
    /// Top row first, without gaps between rows.
    std::vector<unsigned char> pixels;

private:
    ~ImageData() = default;

    static std::map<std::string, ImageDataRef>& _chacheImage();

    int refCount_ = 1;
};

}  // namespace gltf10
