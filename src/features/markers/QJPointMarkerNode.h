#pragma once

#include "features/billboards/QJBillboardNode.h"

/// How high a marker stands above its position. Any other value counts as `kUserOffset`.
enum class QJPointMarkerOffsetMode : int { kAboveModels = 0, kAboveFloor = 1, kUserOffset = 2 };

/// What image markers and text markers share: one quad of constant screen size, which the host pins to a floor.
class QJPointMarkerNode : public QJBillboardNode {
public:
    /// In scene units.
    static constexpr float kHeightAboveFloor = 200;

    /// In the layer's frame, without the height offset.
    [[nodiscard]] const Vec3f& getPosition() const { return anchor_; }
    void setPosition(const Vec3f& position);
    /// Keeps z.
    void updatePositionByLayerCoord(const Vec2f& point) { setPosition({point, anchor_.z()}); }
    /// Keeps z. Without a view, or on a floor that cannot convert the point, the marker stays where it is.
    void updatePositionByMapCoord(const Vec2d& mapCoord);

    void setOffsetMode(QJPointMarkerOffsetMode mode);
    /// The height for `kUserOffset`, in map units.
    [[nodiscard]] float getUserOffset() const { return userOffset_ / kSceneUnitsPerMapUnit; }
    void setUserOffset(float height);
    /// The height that the offset mode gives, in scene units.
    [[nodiscard]] float getOffsetZ() const;

    /// The turn about z by the node's rotation, which a marker reads in degrees.
    [[nodiscard]] const Matrixf& getRotateMatrix() const { return rotateMatrix_; }
    void updateRotateMatrix();

    /// Takes over the quad's point range.
    void updatePointRange();

    using QJBillboardNode::apply;
    using QJBillboardNode::updateMatrix;
    using QJBillboardNode::updateRenderMatrix;
    /// The quad as the camera sees it now, in the layer's frame; empty until it has been drawn.
    const BoundingBox& getBoundingBox() override;
    void apply(QJTriangleFunctor* functor) override;
    /// In a layer this updates the render matrices too, so a move shows without a change of the camera.
    void updateMatrix() override;
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    /// Draws the quad in pass 0, unless the marker is hidden or covered.
    void drawNodes(char pass) override;

protected:
    QJPointMarkerNode(QJData* data, QJNodeType type) : QJBillboardNode(data, type) {}

    /// The billboard matrix under which the quad works out its size on screen.
    [[nodiscard]] virtual Matrixf sizingMatrix() const { return getBillboardMatrix(); }

    // Screen points. Neither is written without a layer.

    void getPositionPointCoord(Vec2f& point) const { projectFromLayer(anchor_, point); }
    /// The position stands in for the centre of a quad that has not been drawn.
    void getCenterPointCoord(Vec2f& point);

    void onChildRemoved(QJNode& child) override;

    /// The child that the marker shows, or null.
    QJTextureNode* quad_ = nullptr;

private:
    void projectFromLayer(const Vec3f& layerPoint, Vec2f& point) const;

    QJPointMarkerOffsetMode offsetMode_ = QJPointMarkerOffsetMode::kAboveModels;
    /// In scene units.
    float userOffset_ = 0;
    Matrixf rotateMatrix_;
};
