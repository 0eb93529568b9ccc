#pragma once

#include "features/quads/QJPictureNode.h"

/// The picture of a screen overlay, centred on its point. Its corners are in the units of the view plane, and an image
/// without pixels names one of the host's built-in pictures.
class QJGLImageNode : public QJPictureNode {
public:
    static constexpr float kDefaultHeight = 40;

    explicit QJGLImageNode(QJData* data, QJTextureNodeDisplayMode mode = QJTextureNodeDisplayMode::kPlain);

    /// Scales the quad as it is drawn, and nothing that the node reports.
    void setDIYScale(float factor) { perspectiveMatrix_.makeScale(factor, factor, 1.0f); }
    /// In screen points. In the plain display mode the node's scale along x is included.
    void getSize(Vec2f& size) const;

    /// The quad takes the size that `getSize` then reports, in the viewport as it is now.
    void setScale(Vec3f factors) override;
    /// Brings a quad that is built up to date with the size and the viewport.
    void refreshQuad();

    /// The box of the corners; empty until they are built.
    const BoundingBox& getBoundingBox() override;
    void initPointRange() final;
    void init() override;
    void constructVertices() override;

private:
    [[nodiscard]] float sizeFactor() const;
};
