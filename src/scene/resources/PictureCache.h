#pragma once

#include <string>
#include <unordered_map>
#include <vector>

/// Keeps the pictures and sizes that one source has given by name, so that it is asked for each only once.
///
/// Sizes are kept apart from bitmaps, because a host need not draw a picture at the size it reports.
class PictureCache {
public:
    /// Replaces the buffer in `*pixels` with a `malloc` copy of the bitmap. False, and writes nothing, without one.
    [[nodiscard]] bool copyBitmap(const std::string& name, int& width, int& height, unsigned char** pixels) const;
    /// Keeps nothing for a picture that the source lacks: it may turn up later.
    void keepBitmap(const std::string& name, int width, int height, const unsigned char* pixels);

    /// False, and writes nothing, if the size is not known.
    [[nodiscard]] bool getSize(const std::string& name, int& width, int& height) const;
    void keepSize(const std::string& name, int width, int height);

    void clear();

private:
    struct Size {
        int width;
        int height;
    };

    struct Bitmap {
        Size size;
        std::vector<unsigned char> rgba;
    };

    std::unordered_map<std::string, Bitmap> bitmaps_;
    std::unordered_map<std::string, Size> sizes_;
};
