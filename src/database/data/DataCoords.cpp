/*
 * Moves points between map, scene and layer coordinates by shifting and scaling x and y. Three
 * templates hold the arithmetic for single points, and `convertEach` applies one of them to a
 * list. The public overloads only choose the template and the point type. Scene coordinates are
 * measured from the scene's origin, and layer coordinates add the layer's offset to that before
 * scaling.
 */
#include "database/data/DataCoords.h"

#include "database/data/QJLayer.h"
#include "database/data/QJScene.h"

namespace {

template <class Point>
bool mapToLayer(const QJScene* scene, const QJLayer* layer, Point& point) {
    if (!scene || !layer) return false;
    // With a scene x of 100 and an offset of 5, a map x of 130 becomes 35 times the scale.
    // Subtracting the origin first keeps the offset from being added to a large map coordinate,
    // where a float could lose its small digits.
    point.x() = ((point.x() - scene->x) + layer->offsetX) * kSceneUnitsPerMapUnit;
    point.y() = ((point.y() - scene->y) + layer->offsetY) * kSceneUnitsPerMapUnit;
    return true;
}

template <class Point>
bool layerToMap(const QJScene* scene, const QJLayer* layer, Point& point) {
    if (!scene || !layer) return false;
    // Undoes `mapToLayer` step by step, so the scale must go first: 35 times the scale gives 35,
    // then 35 + 100 - 5 = 130. Rounding may leave a tiny difference.
    point.x() = point.x() / kSceneUnitsPerMapUnit + scene->x - layer->offsetX;
    point.y() = point.y() / kSceneUnitsPerMapUnit + scene->y - layer->offsetY;
    return true;
}

template <class Point>
bool mapToScene(const QJScene* scene, Point& point) {
    if (!scene) return false;
    // The same as `mapToLayer` with a zero offset, which is why no layer is needed.
    point.x() = (point.x() - scene->x) * kSceneUnitsPerMapUnit;
    point.y() = (point.y() - scene->y) * kSceneUnitsPerMapUnit;
    return true;
}

/// A conversion fails for every point or for none, so a failure leaves the list untouched.
template <class Point, class Conversion, class... Frames>
bool convertEach(std::vector<Point>& points, Conversion convert, const Frames*... frames) {
    for (Point& point : points) {
        // The frames are the same for each point and only a null one makes a conversion fail, so a
        // failure can come only at the first point, before anything is written.
        if (!convert(frames..., point)) return false;
    }
    // An empty list never reaches `convert`, so it gives false whatever the frames are.
    return !points.empty();
}

}  // namespace

bool QJConvertMapCoordToLayerCoord(const QJScene* scene, const QJLayer* layer, Vec3f& point) {
    return mapToLayer(scene, layer, point);
}

bool QJConvertMapCoordToLayerCoord(const QJScene* scene, const QJLayer* layer, Vec3d& point) {
    return mapToLayer(scene, layer, point);
}

bool QJConvertMapCoordsToLayerCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3f>& points) {
    // The point type is spelled out because a bare template name cannot be deduced as the
    // `Conversion` argument.
    return convertEach(points, mapToLayer<Vec3f>, scene, layer);
}

bool QJConvertMapCoordsToLayerCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3d>& points) {
    return convertEach(points, mapToLayer<Vec3d>, scene, layer);
}

bool QJConvertLayerCoordToMapCoord(const QJScene* scene, const QJLayer* layer, Vec3f& point) {
    return layerToMap(scene, layer, point);
}

bool QJConvertLayerCoordToMapCoord(const QJScene* scene, const QJLayer* layer, Vec3d& point) {
    return layerToMap(scene, layer, point);
}

bool QJConvertLayerCoordsToMapCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3f>& points) {
    return convertEach(points, layerToMap<Vec3f>, scene, layer);
}

bool QJConvertLayerCoordsToMapCoords(const QJScene* scene, const QJLayer* layer, std::vector<Vec3d>& points) {
    return convertEach(points, layerToMap<Vec3d>, scene, layer);
}

bool QJConvertMapCoordToSceneCoord(const QJScene* scene, Vec3f& point) {
    return mapToScene(scene, point);
}

bool QJConvertMapCoordToSceneCoord(const QJScene* scene, Vec3d& point) {
    return mapToScene(scene, point);
}

bool QJConvertMapCoordsToSceneCoords(const QJScene* scene, std::vector<Vec3f>& points) {
    return convertEach(points, mapToScene<Vec3f>, scene);
}

bool QJConvertMapCoordsToSceneCoords(const QJScene* scene, std::vector<Vec3d>& points) {
    return convertEach(points, mapToScene<Vec3d>, scene);
}
