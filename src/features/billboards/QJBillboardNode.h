#pragma once

#include "scene/QJNodeGroup.h"

class QJBillboardLayer;
class QJTextureNode;

/// The passes of a layer that shows both texts and icons, each with its own program.
enum QJBillboardPass : char { kTextPass = 0, kIconPass = 1 };

/// A node of a `QJBillboardLayer`. Its children are quads, which the layer's billboard matrix turns and the node's
/// local matrix then moves into place.
class QJBillboardNode : public QJNodeGroup {
public:
    /// How far above its floor a quad stands so as to clear the rooms, in scene units.
    static constexpr float kHeightAboveModels = 4200;

    /// Whether a cover pass has hidden the node.
    [[nodiscard]] bool isCovered() const { return covered_; }
    void setCovered(bool covered) { covered_ = covered; }

    /// The anchor on screen at the last matrix update. A node takes up the point range above it, centred across.
    const Vec3f& getPointCoord() override { return pointCoord_; }
    const Vec2f& getPointRange() override { return pointRange_; }
    void updatePointCoord(const Matrixf& layerMatrix) { pointCoord_ = toScreen(anchor_, layerMatrix); }

    /// The layer's; the identity without one.
    [[nodiscard]] const Matrixf& getBillboardMatrix() const;

    using QJNodeGroup::updateRenderMatrix;
    void setParent(QJNode* parent) override;
    /// Updates the screen point and the children. The render matrix includes the billboard matrix.
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    /// Draws nothing while the node is covered or outside its levels.
    void draw(char pass) override;

protected:
    QJBillboardNode(QJData* data, QJNodeType type) : QJNodeGroup(data) { type_ = type; }

    /// Null while the parent is no billboard layer.
    [[nodiscard]] QJBillboardLayer* getLayer() const { return layer_; }
    /// Sets the render matrix, and the children's, with `billboard` in place of the layer's billboard matrix.
    void placeQuads(const Matrixf& billboard, const Matrixf& layerMatrix);
    /// The screen point of a point in the layer's frame; zero without a view.
    [[nodiscard]] Vec3f toScreen(const Vec3f& point, const Matrixf& layerMatrix) const;

    // For picking: a child where it is drawn, in the layer's frame. Null, and a quad that is not built, add nothing.

    /// What stands in for the billboard matrix here.
    [[nodiscard]] virtual Matrixf pickingMatrix() const { return getBillboardMatrix(); }
    void expandBoxByQuad(const QJTextureNode* quad);
    void feedQuad(const QJTextureNode* quad, QJTriangleFunctor* functor) const;

    /// In the layer's frame.
    Vec3f anchor_;
    Vec2f pointRange_;

private:
    [[nodiscard]] Matrixf quadToLayer(const QJTextureNode& quad) const;

    QJBillboardLayer* layer_ = nullptr;
    Vec3f pointCoord_;
    bool covered_ = false;
};
