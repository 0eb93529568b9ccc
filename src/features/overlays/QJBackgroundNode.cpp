/*
 * Turns the host's pixels into an image and builds from it a quad around the view's centre. A new
 * picture drops the old quad first, so one that arrives before the viewport is set leaves the node
 * without vertices until `constructVertices` is called again.
 */
#include "features/overlays/QJBackgroundNode.h"

#include <cstdint>

#include "database/data/pictures/QJImage.h"
#include "scene/QJTextureNode.h"
#include "view/QJView.h"

QJBackgroundNode::QJBackgroundNode() {
    type_ = QJ_NODE_BACKGROUND;
}

QJBackgroundNode::~QJBackgroundNode() = default;

void QJBackgroundNode::initImage(int width, int height, const unsigned char* pixels, unsigned byteCount) {
    if (width < 1 || height < 1 || !pixels) return;
    // Widened to 64 bits before multiplying, because the byte count of a large picture can exceed
    // the range of int.
    if (byteCount < static_cast<uint64_t>(width) * height * QJTexture::kBytesPerPixel) return;

    image_ = std::make_unique<QJImage>(pixels, width, height);
    vertices_.clear();
    textureCoords_.clear();
    constructVertices();
}

void QJBackgroundNode::constructVertices() {
    if (!image_ || !view_ || !view_->getViewPort().isSet() || !image_->optimize()) return;

    // Half extents: device coordinates span 2 across the viewport, so 200 pixels in a viewport 800
    // wide run from -0.25 to 0.25, a quarter of it.
    const float x = static_cast<float>(image_->width) / view_->getViewPort().width;
    const float y = static_cast<float>(image_->height) / view_->getViewPort().height;
    vertices_ = {{-x, y, 0}, {-x, -y, 0}, {x, y, 0}, {x, -y, 0}};
    const auto coords = QJTextureNode::cornerTextureCoords(*image_);
    textureCoords_.assign(coords.begin(), coords.end());
    rebuild();
}
