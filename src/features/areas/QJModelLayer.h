#pragma once

#include "database/data/QJLayer.h"
#include "scene/layers/QJColorMapLayer.h"

/// Holds the rooms of a floor.
class QJModelLayer : public QJColorMapLayer {
public:
    explicit QJModelLayer(QJData* data) : QJColorMapLayer(data) { type_ = QJ_NODE_MODEL_LAYER; }

    [[nodiscard]] QJModelGroup* getModelGroupData() const { return dynamic_cast<QJModelGroup*>(getData()); }

    /// Goes to the models; the layer's own renderer is not told.
    void setRenderMode(RenderMode mode) override {
        for (QJNode* model : getChildren()) model->setRenderMode(mode);
    }
};
