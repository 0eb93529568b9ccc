#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/SharedTexture.h"

using QJGLTFTextureState = SharedTexture;

/// A decoded picture of a glTF document, as the document describes it.
struct GltfPicture {
    /// Four bytes a pixel. Empty if the description makes no sense or asks for more bytes than there are.
    [[nodiscard]] std::vector<uint8_t> toRgba() const;

    int width;
    int height;
    /// Grey, grey and alpha, RGB or RGBA.
    int channels;
    /// For each channel: 8 or 16.
    int bits;
    const std::vector<unsigned char>& bytes;
};

/// What GL can make of the sampling that a file asks for. An unknown value becomes the default. Where a picture whose
/// sides are not powers of two would draw black, it is clamped and filtered linearly.
[[nodiscard]] TextureSampling drawableSampling(TextureSampling wanted, bool canRepeatAndMipmap);

/// The view's texture of this name, or else a new one of `picture`; empty if that cannot be uploaded.
[[nodiscard]] QJGLTFTextureState makeGltfTexture(QJView* view, const std::string& name, const GltfPicture& picture,
                                                 const TextureSampling& sampling);
