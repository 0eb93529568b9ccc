#pragma once

#include <vector>

#include "features/polygons/FlatShapes.h"
#include "features/polygons/QJMaskPolygonNode.h"
#include "scene/QJNodeGroup.h"

/// Holds the mask polygons of a floor. The floor does not draw it; see `QJMaskNode`.
class QJMaskPolygonLayer : public QJNodeGroup {
public:
    QJMaskPolygonLayer() { type_ = QJ_NODE_MASK_POLYGON_LAYER; }

    /// The new child's index, or `kNoShapeAdded`.
    int addMaskPolygonNodeByMapCoords(const std::vector<Vec2f>& points) {
        return addShapeByMapCoords<QJMaskPolygonNode, QJPolygon, Vec3f>(*this, points);
    }
};
