/*
 * Draws a grey watermark in memory: a folded sheet beside the letters M, A and P. The strokes are
 * lists of points joined by straight segments, and each pixel's opacity follows from its distance
 * to the nearest segment, so neither a picture file nor a font is needed.
 */
#include "features/overlays/DefaultWaterMark.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "database/data/pictures/QJImage.h"
#include "foundation/geometry/Planar.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 102;
constexpr unsigned char kGrey = 112;
constexpr double kOpacity = 220;

// In pixels. The picture is shown much reduced and has no mipmaps, so the pen is broad and its edge soft.
constexpr double kPenRadius = 8;
constexpr double kEdgeWidth = 5;

using Stroke = std::vector<Vec2d>;

// In pixels, with y growing downwards: the letters stand on 82 and reach up to 20. Points need at
// least the pen's radius to the border, or the stroke is cut off.
std::vector<Stroke> strokes() {
    const Stroke sheet{{70, 26}, {106, 14}, {142, 26}, {178, 14}, {178, 76}, {142, 88}, {106, 76}, {70, 88}, {70, 26}};
    const Stroke firstFold{{106, 14}, {106, 76}};
    const Stroke secondFold{{142, 26}, {142, 88}};
    const Stroke letterM{{230, 82}, {230, 20}, {265, 66}, {300, 20}, {300, 82}};
    const Stroke letterA{{334, 82}, {368, 20}, {402, 82}};
    const Stroke barOfA{{346, 66}, {390, 66}};
    const Stroke letterP{{436, 82}, {436, 20}, {472, 20}, {484, 26}, {488, 38}, {484, 50}, {472, 56}, {436, 56}};
    return {sheet, firstFold, secondFold, letterM, letterA, barOfA, letterP};
}

double distanceTo(const std::vector<Stroke>& drawing, const Vec2d& point) {
    double least = std::numeric_limits<double>::max();
    for (const Stroke& stroke : drawing) {
        // Starts at 1 because a segment needs the point before it, so a stroke of fewer than two
        // points adds nothing.
        for (size_t i = 1; i < stroke.size(); ++i)
            least = std::min(least, ptToSegDist(point, stroke[i - 1], stroke[i]));
    }
    return least;
}

}  // namespace

std::unique_ptr<QJImage> drawDefaultWaterMark() {
    const std::vector<Stroke> drawing = strokes();
    std::vector<unsigned char> pixels;
    pixels.reserve(size_t{kWidth} * kHeight * QJTexture::kBytesPerPixel);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double depth = kPenRadius - distanceTo(drawing, Vec2d(x, y));
            // Up to 3 pixels from a line the alpha is the full 220. At 5.5 pixels the depth is 2.5
            // and the alpha 110, and from 8 pixels on it is 0.
            const auto alpha = static_cast<unsigned char>(kOpacity * std::clamp(depth / kEdgeWidth, 0.0, 1.0));
            // Transparent pixels carry the same grey, so blending neighbours when the picture is
            // reduced brings in no other colour.
            pixels.insert(pixels.end(), {kGrey, kGrey, kGrey, alpha});
        }
    }
    return std::make_unique<QJImage>(pixels.data(), kWidth, kHeight);
}
