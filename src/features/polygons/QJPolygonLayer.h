#pragma once

#include <vector>

#include "database/data/QJLayer.h"
#include "features/polygons/QJPolygonNode.h"
#include "scene/QJNodeGroup.h"

/// Holds the flat areas of a floor.
class QJPolygonLayer : public QJNodeGroup {
public:
    explicit QJPolygonLayer(QJData* data) : QJNodeGroup(data) { type_ = QJ_NODE_POLYGON_LAYER; }

    [[nodiscard]] QJPolygonGroup* getPolygonGroupData() const { return dynamic_cast<QJPolygonGroup*>(getData()); }

    /// The new child's index, or `kNoShapeAdded`.
    int addPolygonNodeByMapCoords(const std::vector<Vec2f>& points) {
        return addShapeByMapCoords<QJPolygonNode, QJPolygon, Vec3f>(*this, points);
    }
};
