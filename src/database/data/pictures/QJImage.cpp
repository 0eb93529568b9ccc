/*
 * Sets up an image from a name or from a copy of given pixels.
 */
#include "database/data/pictures/QJImage.h"

#include <cstdlib>
#include <cstring>

QJImage::QJImage(const char* imageName) : QJTexture(QJ_DATA_IMAGE), name(imageName ? imageName : ""), cacheName(name) {}

QJImage::QJImage(const unsigned char* rgba, const int& pixelWidth, const int& pixelHeight) : QJImage() {
    if (!rgba || pixelWidth <= 0 || pixelHeight <= 0) return;
    const size_t size = static_cast<size_t>(pixelWidth) * pixelHeight * kBytesPerPixel;
    pixels = static_cast<unsigned char*>(std::malloc(size));
    if (!pixels) return;
    std::memcpy(pixels, rgba, size);
    // The size is set only after the copy, so a failed allocation leaves an image without pixels
    // or size.
    width = pixelWidth;
    height = pixelHeight;
}
