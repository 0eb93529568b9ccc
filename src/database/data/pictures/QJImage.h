#pragma once

#include <string>

#include "database/data/pictures/QJTexture.h"

/// A picture given by name, whose pixels the host supplies later, or given as pixels.
class QJImage : public QJTexture {
public:
    QJImage() : QJTexture(QJ_DATA_IMAGE) {}
    /// Sets both names; null counts as empty.
    explicit QJImage(const char* imageName);
    /// Copies the pixels. Null, or a size that is not positive, leaves the image empty.
    QJImage(const unsigned char* rgba, const int& pixelWidth, const int& pixelHeight);

    /// The path or resource name by which the host is asked for the pixels.
    std::string name;
    /// The key under which a view caches the GL texture; empty for no caching.
    std::string cacheName;
};
