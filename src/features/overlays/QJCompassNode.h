#pragma once

#include <string>

#include "features/overlays/QJOverlayNode.h"

/// A fixed plate, and on it a picture that turns with the map. Its corner of the screen is the top left one.
class QJCompassNode : public QJOverlayNode {
public:
    /// Both name built-in pictures of the host. An empty name, or null, leaves that picture out.
    QJCompassNode(const char* compassName, const char* plateName);

    /// Makes the pictures, the plate first.
    void init();
    void updatePointPosition(float dx, float dy) override;

    /// Where a tap picks the compass, in screen points: a square around its centre, whatever its size.
    const BoundingBox& getBoundingBox() override;
    using QJOverlayNode::updateRenderMatrix;
    /// Only follows the view's rotation.
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    [[nodiscard]] const Matrixf& getRotateMatrix() const { return rotateMatrix_; }

    void drawCompassImageNode();
    void drawPlateImageNode();

private:
    QJGLImageNode* addNamedPicture(const std::string& name);

    std::string compassName_;
    std::string plateName_;
    QJGLImageNode* compassImage_ = nullptr;
    QJGLImageNode* plateImage_ = nullptr;
    Matrixf rotateMatrix_;
};
