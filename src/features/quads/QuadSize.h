#pragma once

// The arithmetic of quad sizes. Sizes come from themes, maps and the host, and a picture may be missing, so none of
// this lets a NaN, an infinity or a negative length through.

#include "database/data/pictures/QJTexture.h"
#include "foundation/Math.h"

/// The length if it is positive and finite, else 0.
[[nodiscard]] inline float usableLength(float length) {
    return std::isfinite(length) && length > 0 ? length : 0;
}

[[nodiscard]] inline bool hasProportions(const Vec2f& size) {
    return size.x() > 0 && size.y() > 0;
}

/// The width that gives `height` the proportions of `shape`; 0 if that has none.
[[nodiscard]] inline float widthFor(float height, const Vec2f& shape) {
    return usableLength(height * shape.x() / shape.y());
}

[[nodiscard]] inline float heightFor(float width, const Vec2f& shape) {
    return usableLength(width * shape.y() / shape.x());
}

/// The size without padding; zero for null.
[[nodiscard]] inline Vec2f pixelSizeOf(const QJTexture* texture) {
    if (!texture) return {};
    return {usableLength(static_cast<float>(texture->width)), usableLength(static_cast<float>(texture->height))};
}

/// The shape that a quad of this size keeps when it is resized: its own, or else its texture's.
[[nodiscard]] inline Vec2f shapeOf(const Vec2f& quadSize, const QJTexture* texture) {
    return hasProportions(quadSize) ? quadSize : pixelSizeOf(texture);
}
