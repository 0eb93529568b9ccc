#pragma once

#include "features/billboards/QJBillboardLayer.h"

/// The polygon labels of a floor. They lie in the map, so the billboard matrix stays the identity.
class QJPolygonLabelLayer : public QJBillboardLayer {
public:
    explicit QJPolygonLabelLayer(QJData* data) : QJBillboardLayer(data, QJ_NODE_POLYGON_LABEL_LAYER) {}

    void updateBillboardMatrix() override {}
};
