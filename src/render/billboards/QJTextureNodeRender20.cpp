/*
 * Draws a picture's quad with a texture that may be shared through the view. The texture is
 * fetched at the first draw that finds pixels, and the quad's texture coordinates are then taken
 * from it, not from the node. `reset` drops both, so the next draw starts over.
 */
#include "render/billboards/QJTextureNodeRender20.h"

#include "database/data/pictures/QJImage.h"
#include "render/shaders/QuadShaders.h"

namespace {

bool isOverlay(const QJNode* node) {
    return node && (node->getType() == QJ_NODE_COMPASS || node->getType() == QJ_NODE_WATER_MARK);
}

/// Empty for a picture that shares no texture.
const std::string& sharedNameOf(const QJTextureNode& node) {
    // Static, because the function returns a reference to it.
    static const std::string none;
    const auto* image = dynamic_cast<const QJImage*>(node.getData());
    // Overlays, and data that is not a `QJImage`, come out unnamed.
    return image && !isOverlay(node.getParent()) ? image->cacheName : none;
}

}  // namespace

void QJTextureNodeRender20::initTexture() {
    const QJTexture* picture = node().getTextureData();
    if (!picture || !picture->pixels) return;
    const auto upload = [&] { return GLTexture::fromPicture(picture); };
    texture_ = SharedTexture(node().getView(), sharedNameOf(node()), upload, QJTextureNode::pictureEndOf(*picture));
}

std::vector<Vec2f> QJTextureNodeRender20::textureCoords() const {
    const auto coords = QJTextureNode::cornerTextureCoords(texture_.pictureEnd());
    return {coords.begin(), coords.end()};
}

void QJTextureNodeRender20::reset() {
    releaseBuffers();
    texture_ = {};
    initialized_ = false;
}

void QJTextureNodeRender20::render(char /*pass*/) {
    // Comes before the buffers are filled, since `textureCoords` reads from the texture where the
    // picture ends.
    if (!texture_) initTexture();
    if (!texture_) return;
    lazzyInit();

    shader_->set(QJTextureShader20::kPerspectiveMatrix, node().getPerspectiveMatrix());
    shader_->set(QJTextureShader20::kAlpha, node().getAlpha());
    texture_.bind();
    shader_->set(QJTextureShader20::kTexture, 0);
    drawQuad();
}
