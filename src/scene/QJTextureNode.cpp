/*
 * Builds the corners and texture coordinates of a textured quad, and works out the extra matrix
 * that holds it at a fixed height on screen. The view turns pixels or points into model units, and
 * both ways end in `buildQuad`, which also tells the renderer. `updatePerspectiveMatrix` measures
 * those same corners, so it does nothing until the node is initialised.
 */
#include "scene/QJTextureNode.h"

#include "database/data/pictures/QJTexture.h"
#include "view/QJView.h"

namespace {

// A picture 100 wide in a texture padded to 128 ends at 0.78125. A padded size of 0 gives 0
// instead of a division by zero.
float shareOf(int size, int paddedSize) {
    return paddedSize > 0 ? static_cast<float>(size) / static_cast<float>(paddedSize) : 0.0f;
}

float screenRowOf(const Vec3f& corner, const Matrixf& renderMatrix, const QJView& view) {
    Vec3f point = corner * renderMatrix;
    view.convertGLCoordToPointCoord(point);
    return point.y();
}

float modelSizeOfPoint(const QJView& view) {
    Vec2f size(1, 1);
    view.convertPointToModelSize(size);
    return size.x();
}

}  // namespace

Vec2f QJTextureNode::pictureEndOf(const QJTexture& texture) {
    return {shareOf(texture.width, texture.paddedWidth), shareOf(texture.height, texture.paddedHeight)};
}

std::array<Vec2f, QJTextureNode::kCornerCount> QJTextureNode::cornerTextureCoords(const QJTexture& texture) {
    return cornerTextureCoords(pictureEndOf(texture));
}

std::array<Vec2f, QJTextureNode::kCornerCount> QJTextureNode::cornerTextureCoords(const Vec2f& pictureEnd) {
    return {Vec2f(0, 0), Vec2f(0, pictureEnd.y()), Vec2f(pictureEnd.x(), 0), pictureEnd};
}

QJTextureNode::QJTextureNode(QJData* data) : QJNode(data), textureData_(dynamic_cast<QJTexture*>(data)) {
    type_ = QJ_NODE_TEXTURE;
}

void QJTextureNode::lazzyInit() {
    if (!initialised_) init();
}

void QJTextureNode::constructVertices() {
    if (!view_ || !textureData_) return;
    Vec2f size(static_cast<float>(textureData_->width), static_cast<float>(textureData_->height));
    view_->convertPixelToModelSize(size);
    buildQuad(size, Anchor::kBottomCentre);
}

void QJTextureNode::buildQuad(Vec2f size, Anchor anchor) {
    if (!isFinite(size)) size = {};
    const float right = size.x() / 2;
    // At a height of 10, the centre anchor spans -5 to 5 and the bottom anchor 0 to 10.
    const float top = anchor == Anchor::kCentre ? size.y() / 2 : size.y();
    const float bottom = anchor == Anchor::kCentre ? -top : 0.0f;
    vertices_ = {{-right, top, 0}, {-right, bottom, 0}, {right, top, 0}, {right, bottom, 0}};

    const auto coords = textureData_ ? cornerTextureCoords(*textureData_) : std::array<Vec2f, kCornerCount>{};
    textureCoords_.assign(coords.begin(), coords.end());
    // Marks the quad as not built from points, so a change of scale does not rebuild it.
    builtPointSize_.reset();
    updateRender();
}

void QJTextureNode::buildQuadInPoints(Vec2f size, Anchor anchor) {
    view_->convertPointToModelSize(size);
    buildQuad(size, anchor);
    // Has to follow `buildQuad`, which clears this value.
    builtPointSize_ = modelSizeOfPoint(*view_);
}

void QJTextureNode::setDisplayMode(QJTextureNodeDisplayMode mode) {
    displayMode_ = mode;
    if (mode != QJTextureNodeDisplayMode::kConstantScreenSize) perspectiveMatrix_.makeIdentity();
}

void QJTextureNode::updatePerspectiveMatrix(const Matrixf& renderMatrix) {
    if (!initialised_ || !view_ || displayMode_ != QJTextureNodeDisplayMode::kConstantScreenSize) return;
    // Comes before the corners are read, so that the height below is measured on the new quad.
    if (builtPointSize_ && *builtPointSize_ != modelSizeOfPoint(*view_)) constructVertices();
    if (view_->getProjectionMode() != ProjectionMode::kPerspective) {
        perspectiveMatrix_ = matrix_;
        return;
    }
    if (vertices_.size() != kCornerCount) return;

    const float height = std::abs(screenRowOf(vertices_[kBottomLeft], renderMatrix, *view_) -
                                  screenRowOf(vertices_[kTopLeft], renderMatrix, *view_));
    // A point range 40 high and a left edge 20 high on screen give a factor of 2. A height of 0
    // gives infinity or NaN, which the next line rejects.
    const float factor = pointRange_.y() / height;
    if (std::isfinite(factor)) perspectiveMatrix_ = matrix_ * Matrixf::scale(factor, factor, 1.0f);
}
