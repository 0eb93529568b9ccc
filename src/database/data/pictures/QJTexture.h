#pragma once

#include "database/data/QJData.h"

/// An RGBA picture, top row first, without gaps between rows.
class QJTexture : public QJData {
public:
    static constexpr int kBytesPerPixel = 4;

    QJTexture() : QJTexture(QJ_DATA_TEXTURE) {}
    ~QJTexture() override;

    /// Pads the buffer, once, to power-of-two sizes with transparent black at the right and the bottom. `width` and
    /// `height` stay those of the picture. True also when there is nothing to pad; false only when memory runs out.
    bool optimize();
    /// Frees the buffer, so that the picture can be loaded again. `width` and `height` stay.
    void dropPixels();

    /// From `malloc` and owned: assigning a buffer hands it over.
    unsigned char* pixels = nullptr;
    int paddedWidth = 0;
    int paddedHeight = 0;
    int width = 0;
    int height = 0;
    bool padded = false;

protected:
    explicit QJTexture(QJDataType dataType) : QJData(dataType) {}
};
