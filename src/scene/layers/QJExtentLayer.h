/*
 * Tags a layer that can carry a colour map as the slab layer; its data getter gives null for other
 * data.
 */
#pragma once

#include "database/data/QJLayer.h"
#include "scene/layers/QJColorMapLayer.h"

/// Holds the slabs of a floor.
class QJExtentLayer : public QJColorMapLayer {
public:
    explicit QJExtentLayer(QJData* data) : QJColorMapLayer(data) { type_ = QJ_NODE_EXTENT_LAYER; }

    [[nodiscard]] QJExtentGroup* getExtentGroupData() const { return dynamic_cast<QJExtentGroup*>(getData()); }
};
