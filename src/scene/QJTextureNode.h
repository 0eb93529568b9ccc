#pragma once

#include <array>
#include <optional>
#include <vector>

#include "scene/QJNode.h"

class QJTexture;

enum class QJTextureNodeDisplayMode : int {
    /// The node's matrices alone size the quad.
    kPlain = 0,
    /// Under a perspective camera the quad keeps its point range on screen, however far away it is.
    kConstantScreenSize = 1,
};

/// A textured quad: the base of every picture and text on the map.
///
/// A subclass's `init` fills and pads the texture, builds the corners and sets `initialised_`.
class QJTextureNode : public QJNode {
public:
    /// The corners in triangle-strip order.
    enum Corner { kTopLeft, kBottomLeft, kTopRight, kBottomRight, kCornerCount };

    /// The texture coordinates at which the picture ends and its padding begins.
    [[nodiscard]] static Vec2f pictureEndOf(const QJTexture& texture);
    /// The texture coordinates of the corners, which leave out the padding. All zero for a texture without pixels.
    [[nodiscard]] static std::array<Vec2f, kCornerCount> cornerTextureCoords(const QJTexture& texture);
    [[nodiscard]] static std::array<Vec2f, kCornerCount> cornerTextureCoords(const Vec2f& pictureEnd);

    explicit QJTextureNode(QJData* data);

    /// Null when the data is no texture.
    [[nodiscard]] QJTexture* getTextureData() const { return textureData_; }
    /// Four corners, or none until the quad is built.
    [[nodiscard]] const std::vector<Vec3f>& getVertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Vec2f>& getTextureCoords() const { return textureCoords_; }
    const Vec2f& getPointRange() override { return pointRange_; }

    [[nodiscard]] float getAlpha() const { return alpha_; }
    void setAlpha(float opacity) override { alpha_ = opacity; }
    void alpha(float factor) override { alpha_ = baseAlpha_ * factor; }

    [[nodiscard]] bool isInitialised() const { return initialised_; }
    /// Runs `init` unless that has succeeded before.
    void lazzyInit();
    virtual void init() {}
    /// Builds a quad of the texture's size in pixels that stands on its anchor. Needs a view and a padded texture.
    virtual void constructVertices();

    [[nodiscard]] QJTextureNodeDisplayMode getDisplayMode() const { return displayMode_; }
    void setDisplayMode(QJTextureNodeDisplayMode mode);
    /// What the renderer applies to the corners first; the identity unless the screen size is constant.
    [[nodiscard]] const Matrixf& getPerspectiveMatrix() const { return perspectiveMatrix_; }
    /// Scales the quad so that `renderMatrix` takes its left edge to the height of the point range. A quad that has no
    /// height on screen keeps the matrix it had.
    virtual void updatePerspectiveMatrix(const Matrixf& renderMatrix);
    void updatePerspectiveMatrixWithGLCoord(const Vec3f& /*glCoord*/) {}

protected:
    /// Where the node's point lies on the quad.
    enum class Anchor { kBottomCentre, kCentre };

    /// Fills the corners and their texture coordinates, and tells the renderer. A size that is not finite counts as 0.
    void buildQuad(Vec2f size, Anchor anchor);
    /// The same for a size in screen points; needs a view. At a constant screen size, such a quad is built again when
    /// the viewport or the fit scale has changed what a point measures.
    void buildQuadInPoints(Vec2f size, Anchor anchor);

    std::vector<Vec3f> vertices_;
    std::vector<Vec2f> textureCoords_;
    Matrixf perspectiveMatrix_;
    /// The size that the quad should have on screen, in screen points.
    Vec2f pointRange_;
    bool initialised_ = false;

private:
    QJTexture* textureData_;
    QJTextureNodeDisplayMode displayMode_ = QJTextureNodeDisplayMode::kPlain;
    float alpha_ = 1.0f;
    /// The model units of a screen point when the corners were built, if they were built from points.
    std::optional<float> builtPointSize_;
};
