#include "database/data/areas/QJExtent.h"

namespace {

enum class Direction { kForwards, kBackwards };

/// The closed strip around the `count` top vertices from `start`; the bottom ones lie `bottomOffset` further on.
QJPlane::IndexList sideStrip(size_t start, size_t count, size_t bottomOffset, Direction direction) {
    QJPlane::IndexList strip;
    strip.reserve(2 * (count + 1));
    for (size_t step = 0; step <= count; ++step) {
        const size_t point = step % count;
        const size_t top = start + (direction == Direction::kForwards ? point : count - 1 - point);
        strip.push_back(static_cast<uint16_t>(top));
        strip.push_back(static_cast<uint16_t>(top + bottomOffset));
    }
    return strip;
}

}  // namespace

bool QJExtent::triangulateProcess() {
    dropHolesShorterThan(1);
    if (!triangulateSolid(0, kThickness)) return false;
    appendBottomFace();
    assembleSideStrips();
    return true;
}

void QJExtent::appendBottomFace() {
    // The top's indices in reverse, which turns every triangle to face downwards.
    const int bottomOffset = vertexCount / 2;
    indices.reserve(2 * indices.size());
    for (size_t i = indices.size(); i-- > 0;) indices.push_back(static_cast<uint16_t>(indices[i] + bottomOffset));
}

void QJExtent::assembleSideStrips() {
    const size_t bottomOffset = vertexCount / 2;
    sideStrips = {sideStrip(0, outlineCount, bottomOffset, Direction::kForwards)};
    size_t start = outlineCount;
    for (const Ring& hole : holes) {
        sideStrips.push_back(sideStrip(start, hole.size(), bottomOffset, Direction::kBackwards));
        start += hole.size();
    }
}
