#pragma once

#include <string>
#include <vector>

#include "scene/QJNodeGroup.h"
#include "scene/models/QJNodeCache.h"

/// What external and dynamic models have in common: a place for a glTF model node, which is their only child and may
/// be the child of others too. One unit of the model is one map unit.
class QJPlacedModelNode : public QJNodeGroup {
public:
    /// Both are null while no model is bound.
    [[nodiscard]] QJGLTFModelNode* getGLTFModelNode() const { return modelNode_; }
    [[nodiscard]] QJGLTFModel* getGLTFModelData() const;

    /// The view's highlight cache does not learn of it. Only glTF 1.0 models show a highlight.
    void setHighlight(bool highlight) override { highlight_ = highlight; }
    void setHighlightColor(const Vec4f& color) { highlightColor_ = color; }
    [[nodiscard]] const Vec4f& getHighlightColor() const { return highlightColor_; }

    using QJNodeGroup::updateMatrix;
    /// The model's own matrix, followed by `placement`.
    void updateMatrix() override;

    // The box and the triangles are in the parent's frame. They know nothing of the transforms, skins and animations
    // of the nodes inside a glTF 2.0 model.

    /// Brings the vertices and the box up to date. Left until they are needed: a dynamic model moves in every frame,
    /// and is never picked.
    void calcIntersectVertices();
    const BoundingBox& getBoundingBox() override;
    using QJNodeGroup::apply;
    void apply(QJTriangleFunctor* functor) override;

protected:
    explicit QJPlacedModelNode(QJData* data);

    [[nodiscard]] static Matrixf mapToSceneScale() {
        return Matrixf::scale(kSceneUnitsPerMapUnit, kSceneUnitsPerMapUnit, kSceneUnitsPerMapUnit);
    }

    /// From map units around the model's origin to the parent's frame.
    [[nodiscard]] virtual Matrixf placement() const = 0;

    /// Loads the model, or shares the loaded one. False, and no change, if there is a child already or no such model.
    bool bindModel(const std::string& name, QJModelSource source);
    void onChildRemoved(QJNode& child) override;

private:
    QJGLTFModelNode* modelNode_ = nullptr;
    Vec4f highlightColor_{0.95f, 0.95f, 0.4f, 0.4f};
    std::vector<Vec3f> intersectVertices_;
    bool hasMoved_ = false;
};
