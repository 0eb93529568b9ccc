#pragma once

// Conversions between map, scene and layer coordinates that need only data objects.
//
// They work in place on x and y, in the precision of the point, and leave z alone. They return false, with nothing
// changed, for a null scene or layer and for an empty list.

#include <vector>

#include "foundation/Math.h"

class QJLayer;
class QJScene;

bool QJConvertMapCoordToLayerCoord(const QJScene* scene, const QJLayer* layer, Vec3f& point);
bool QJConvertMapCoordToLayerCoord(const QJScene* scene, const QJLayer* layer, Vec3d& point);
bool QJConvertMapCoordsToLayerCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3f>& points);
bool QJConvertMapCoordsToLayerCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3d>& points);

bool QJConvertLayerCoordToMapCoord(const QJScene* scene, const QJLayer* layer, Vec3f& point);
bool QJConvertLayerCoordToMapCoord(const QJScene* scene, const QJLayer* layer, Vec3d& point);
bool QJConvertLayerCoordsToMapCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3f>& points);
bool QJConvertLayerCoordsToMapCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3d>& points);

bool QJConvertMapCoordToSceneCoord(const QJScene* scene, Vec3f& point);
bool QJConvertMapCoordToSceneCoord(const QJScene* scene, Vec3d& point);
bool QJConvertMapCoordsToSceneCoords(const QJScene* scene, std::vector<Vec3f>& points);
bool QJConvertMapCoordsToSceneCoords(const QJScene* scene, std::vector<Vec3d>& points);
