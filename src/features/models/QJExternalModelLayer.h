/*
 * Groups external models under a floor's data and gives that data back as its own type.
 */
#pragma once

#include "database/data/QJLayer.h"
#include "scene/QJNodeGroup.h"

/// Holds the external models of a floor.
class QJExternalModelLayer : public QJNodeGroup {
public:
    explicit QJExternalModelLayer(QJData* data) : QJNodeGroup(data) { type_ = QJ_NODE_EXTERNAL_MODEL_LAYER; }

    [[nodiscard]] QJExternalModelGroup* getExternalModelGroupData() const {
        // Null when the layer was made from other data or from none.
        return dynamic_cast<QJExternalModelGroup*>(getData());
    }
};
