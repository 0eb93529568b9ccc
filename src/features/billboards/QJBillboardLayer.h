#pragma once

#include "scene/QJNodeGroup.h"

/// A layer whose nodes are quads that all turn alike, each about its own anchor: labels, facilities and markers.
class QJBillboardLayer : public QJNodeGroup {
public:
    /// The identity until it is first updated.
    [[nodiscard]] const Matrixf& getBillboardMatrix() const { return billboardMatrix_; }
    /// Makes the quads face the camera, and undoes the zoom for them.
    virtual void updateBillboardMatrix();

    using QJNodeGroup::updateRenderMatrix;
    /// Updates the billboard matrix first.
    void updateRenderMatrix(const Matrixf& parentMatrix) override;

    /// Undoes the view's incline and rotation.
    [[nodiscard]] static Matrixf facingMatrix(const QJView& view);
    /// Undoes the view's zoom: what it scales has the size that it has at the fit scale.
    [[nodiscard]] static Matrixf unzoomMatrix(const QJView& view);

protected:
    QJBillboardLayer(QJData* data, QJNodeType type) : QJNodeGroup(data) { type_ = type; }

    Matrixf billboardMatrix_;
};
