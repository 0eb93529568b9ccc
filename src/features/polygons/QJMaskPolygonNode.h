#pragma once

#include "database/data/areas/QJPolygon.h"
#include "scene/QJPlaneNode.h"

/// An area of a floor that shows nothing itself, but tells a `QJMaskNode` where to darken the screen.
class QJMaskPolygonNode : public QJPlaneNode {
public:
    explicit QJMaskPolygonNode(QJData* data) : QJPlaneNode(data) { type_ = QJ_NODE_MASK_POLYGON; }

    /// Null when the data is no polygon.
    [[nodiscard]] QJPolygon* getMaskPolygonData() const { return dynamic_cast<QJPolygon*>(getData()); }
};
