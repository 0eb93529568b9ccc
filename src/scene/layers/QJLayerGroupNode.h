#pragma once

#include <vector>

#include "scene/layers/QJLayerOwner.h"

class QJLabelLayer;
class QJLayerGroup;
class QJMaskPolygonLayer;
class QJPointImageLayer;
class QJPointTextLayer;
class QJPolygonLayer;
class QJPolygonMarkLayer;

/// One floor; its children are its layers. The view stacks floors by setting their local matrices.
class QJLayerGroupNode : public QJLayerOwner {
public:
    explicit QJLayerGroupNode(QJData* data);

    [[nodiscard]] QJLayerGroup* getLayerGroupData() const { return layerGroupData_; }
    /// The label layer added last; null once any label layer has been taken out.
    [[nodiscard]] QJLabelLayer* getLabelLayer() const;

    // Layers for what the host adds. `getOrCreate` gives the oldest that this floor created, never one of the map's.

    QJPointImageLayer* createPointImageLayer();
    QJPointImageLayer* getOrCreatePointImageLayer();
    QJPointTextLayer* createPointTextLayer();
    QJPointTextLayer* getOrCreatePointTextLayer();
    QJPolygonLayer* createPolygonLayer();
    QJPolygonLayer* getOrCreatePolygonLayer();
    QJPolygonMarkLayer* createPolygonMarkLayer();
    QJPolygonMarkLayer* getOrCreatePolygonMarkLayer();
    QJMaskPolygonLayer* getOrCreateMaskPolygonLayer();

    /// Replaces the local matrix. The render matrices follow at their next update.
    void setMatrix(const Matrixf& matrix) { matrix_ = matrix; }
    using QJLayerOwner::getTranslate;
    /// The translation of the local matrix, in scene units.
    void getTranslate(Vec3f& translation) const;

    using QJLayerOwner::apply;
    using QJLayerOwner::updateRenderMatrix;
    /// A pick ray is carried into the floor's own frame for the visit.
    void apply(QJNodeVisitor* visitor) override;
    /// Ends with the cover pass.
    void updateRenderMatrix(const Matrixf& parentMatrix) override;

    /// The cover pass: hides the labels and facilities that would overlap on screen, by the view's priority.
    void updateNodesCoverStatus();
    /// The pass in one order, on the caller's list (see `QJCoverLayer`).
    void updateNodesCoverStatusLabelFirst(std::vector<QJNode*>& accepted, int& count);
    void updateNodesCoverStatusFacilityFirst(std::vector<QJNode*>& accepted, int& count);

protected:
    void onChildAdded(QJNode& child) override;
    void onChildRemoved(QJNode& child) override;

private:
    /// Sets the record that is kept for layers of this type, if there is one.
    void recordLayer(QJNodeType type, QJNodeGroup* layer);

    QJLayerGroup* layerGroupData_;
    QJNodeGroup* labelLayer_ = nullptr;
    QJNodeGroup* facilityLayer_ = nullptr;
};

/// The floor that holds a feature's layer; null for a node that does not stand there, such as a location marker.
[[nodiscard]] QJLayerGroupNode* QJGetFloorOfFeature(const QJNode& feature);
