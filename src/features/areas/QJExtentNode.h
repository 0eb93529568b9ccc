#pragma once

#include "features/areas/QJAreaNode.h"

class QJExtent;

/// A floor slab: top and bottom in one flat colour, the sides lit.
class QJExtentNode : public QJAreaNode {
public:
    explicit QJExtentNode(QJData* data);

    /// Null when the data is no extent.
    [[nodiscard]] QJExtent* getExtentData() const { return extentData_; }
    [[nodiscard]] const Vec4f& getTopColor() const { return topColor_; }
    /// True from the moment a colour map is set until it is removed or a colour is set.
    [[nodiscard]] bool useTexture() const { return useTexture_; }

    void setColor(const Vec4f& color) override;
    void setAlpha(float opacity) override;
    void alpha(float factor) override;
    void setColorMap(QJColorMap* colorMap) override;
    void calcNormals() override;
    /// Maps the vertices onto the colour map. Only for a slab that lies in an extent layer of a floor of a scene.
    void calcTextureCoords();

    using QJAreaNode::apply;
    using QJAreaNode::updateRenderMatrix;
    /// The top and the bottom; the sides cannot be picked.
    void apply(QJTriangleFunctor* functor) override { feedFaceTriangles(functor); }
    /// A slab is drawn with its layer's matrix.
    void updateRenderMatrix(const Matrixf& /*parentMatrix*/) override {}

private:
    QJExtent* extentData_;
    Vec4f topColor_;
    bool useTexture_ = false;
};
