#pragma once

#include <memory>
#include <string>

#include "features/billboards/QJBillboardNode.h"

class QJImageNode;

/// The user's position: a dome and over it a pointer, which lie in the map, turn with the heading and keep their size
/// on screen. It belongs to no floor, so it stays where it is when the floors are stacked anew.
class QJLocationNode : public QJBillboardNode {
public:
    /// The names are those of the host's built-in pictures; null counts as empty.
    QJLocationNode(const char* domeName, const char* pointerName);

    /// Adds a child for each picture that has a name.
    void init();

    /// In scene coordinates.
    [[nodiscard]] const Vec3f& getPosition() const { return anchor_; }
    void setPosition(const Vec3f& position);
    /// Moves to where the floor with this data id now shows the point, whose z is a height above that floor. False,
    /// with the marker where it was, without a view or a floor that can convert the point.
    bool updatePositionByMapCoord(int gid, int /*unused*/, const Vec3d& mapPoint);

    /// Sets the heading, in degrees.
    void updateRotate(float degrees);
    void updateRotateMatrix();
    /// The heading; under an orthographic camera it also undoes the zoom.
    [[nodiscard]] const Matrixf& getRotateMatrix() const { return rotateMatrix_; }
    /// Takes the pointer to its place, which is the dome's.
    [[nodiscard]] const Matrixf& getPointerMatrix() const { return matrix_; }

    /// The largest of the pictures' widths and heights, in screen points.
    [[nodiscard]] float getWidth() const { return width_; }
    [[nodiscard]] float getHeight() const { return height_; }
    /// Each scales both pictures alike, so the later call wins. A size that is not positive and finite is ignored.
    void setWidth(float width) { scaleImages(width / width_); }
    void setHeight(float height) { scaleImages(height / height_); }
    void updateWidthHeight();

    void drawDomeImageNode();
    void drawPointerImageNode();

    using QJBillboardNode::apply;
    using QJBillboardNode::updateMatrix;
    using QJBillboardNode::updateRenderMatrix;
    /// The pictures as if they faced the camera, in scene coordinates; empty until they have been drawn.
    const BoundingBox& getBoundingBox() override;
    void apply(QJTriangleFunctor* functor) override;
    void updateMatrix() override;
    void updateRenderMatrix(const Matrixf& parentMatrix) override;

protected:
    [[nodiscard]] Matrixf pickingMatrix() const override { return orthographicUnzoom() * getBillboardMatrix(); }
    void onChildRemoved(QJNode& child) override;

private:
    template <class Action>
    void forEachImage(Action action);
    void scaleImages(float factor);
    /// The identity under a perspective camera, where the pictures keep their size by themselves.
    [[nodiscard]] Matrixf orthographicUnzoom() const;

    std::string domeName_;
    std::string pointerName_;
    QJImageNode* dome_ = nullptr;
    QJImageNode* pointer_ = nullptr;
    Matrixf rotateMatrix_;
    float width_ = -1;
    float height_;
    float heading_ = 0;
};

/// A built-in picture of the default height, centred and of constant screen size. Null for an empty name.
[[nodiscard]] std::unique_ptr<QJImageNode> createLocationImageNode(const char* name);
