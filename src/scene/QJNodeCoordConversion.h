#pragma once

// Conversions between map coordinates and the frames of the node tree.
//
// Each works in place and returns false, changing nothing, when a node or a data object that it needs is missing. An
// empty list converts like any other. The `Vec3f` forms compute in single precision, which is too coarse for maps whose
// coordinates run into the millions.
//
// A floor takes its offsets and its height from its first extent layer; without one nothing converts to or from it.

#include <vector>

#include "foundation/Math.h"

class QJLayerGroupNode;
class QJNodeGroup;
class QJSceneNode;

/// Map to scene. z stays as it is.
bool QJConvertMapCoordToSceneNodeCoord(QJSceneNode* scene, Vec3f& point);
bool QJConvertMapCoordToSceneNodeCoord(QJSceneNode* scene, Vec3d& point);
bool QJConvertMapCoordsToSceneNodeCoords(QJSceneNode* scene, std::vector<Vec3f>& points);
bool QJConvertMapCoordsToSceneNodeCoords(QJSceneNode* scene, std::vector<Vec3d>& points);

/// Map to where the floor now stands in the scene, its translation included. The map's z is a height above the floor.
bool QJConvertMapCoordToLayerGroupNodeCoord(QJLayerGroupNode* floor, Vec3f& point);
bool QJConvertMapCoordToLayerGroupNodeCoord(QJLayerGroupNode* floor, Vec3d& point);
bool QJConvertMapCoordsToLayerGroupNodeCoords(QJLayerGroupNode* floor, std::vector<Vec3f>& points);
bool QJConvertMapCoordsToLayerGroupNodeCoords(QJLayerGroupNode* floor, std::vector<Vec3d>& points);

/// The inverse of the above.
bool QJConvertLayerGroupNodeCoordToMapCoord(QJLayerGroupNode* floor, Vec3d& point);
bool QJConvertLayerNodeCoordToMapCoord(QJLayerGroupNode* floor, const Vec3f& point, Vec2d& mapPoint);

/// Map to the frame of a floor's layers. The map's z is ignored: the point comes to lie on the floor.
bool QJConvertMapCoordToLayerNodeCoord(QJNodeGroup* layer, Vec3f& point);
bool QJConvertMapCoordToLayerNodeCoord(QJNodeGroup* layer, Vec3d& point);
bool QJConvertMapCoordsToLayerNodeCoords(QJNodeGroup* layer, std::vector<Vec3f>& points);
bool QJConvertMapCoordsToLayerNodeCoords(QJNodeGroup* layer, std::vector<Vec3d>& points);

/// Layer to map, by the offsets of that layer's own data.
bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec2f& point);
bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec2d& point);
/// z becomes 0.
bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec3f& point);
/// z becomes the absolute height.
bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec3d& point);
/// z becomes the height above the top of an extent layer, or above the bottom of any other.
bool QJConvertLayerNodeCoordToMapCoordWithZ(QJNodeGroup* layer, Vec3d& point);
