#pragma once

// Finds the labels and facilities of a built map.

#include <stdexcept>
#include <string>

#include "features/labels/QJFacilityLayer.h"
#include "features/labels/QJFacilityNode.h"
#include "features/labels/QJLabelLayer.h"
#include "features/labels/QJPolygonLabelLayer.h"
#include "features/labels/QJPolygonLabelNode.h"
#include "support/MapScene.h"

/// The node with this eid in the floor's first `Layer`. Throws if there is none.
template <class Layer, class Node>
Node& featureOn(const QJLayerGroupNode& floor, int eid) {
    const Layer* layer = firstChild<Layer>(floor);
    if (auto* node = dynamic_cast<Node*>(layer ? layer->getChildByDataID(eid) : nullptr)) return *node;
    throw std::out_of_range("no feature " + std::to_string(eid));
}

inline QJLabelNode& labelOn(const QJLayerGroupNode& floor, int eid) {
    return featureOn<QJLabelLayer, QJLabelNode>(floor, eid);
}

inline QJFacilityNode& facilityOn(const QJLayerGroupNode& floor, int eid) {
    return featureOn<QJFacilityLayer, QJFacilityNode>(floor, eid);
}

inline QJPolygonLabelNode& polygonLabelOn(const QJLayerGroupNode& floor, int eid) {
    return featureOn<QJPolygonLabelLayer, QJPolygonLabelNode>(floor, eid);
}
