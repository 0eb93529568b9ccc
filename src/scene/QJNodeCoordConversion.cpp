/*
 * Converts points between map coordinates and those of a scene, a floor or a layer. The floor and
 * layer functions walk the node tree for the scene's origin, the offsets and the height, pack them
 * into a `Frame` and apply it to the points; if a needed node or its data is absent, they return
 * false before changing any point. Placing points in a layer and reading them back use different
 * frames, so the two are not exact inverses.
 */
#include "scene/QJNodeCoordConversion.h"

#include <optional>

#include "database/data/DataCoords.h"
#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"
#include "database/data/QJScene.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"

namespace {

/// What lies between the map and a floor or one of its layers. Each step computes in the precision of its point.
struct Frame {
    /// The scene's origin, in map units.
    Vec3f origin;
    /// The layer's offsets in x and y and its height in z, in map units.
    Vec3f offset;
    /// In scene units; zero for a layer.
    Vec3f translation;

    // Takes z as a height above the floor, not as a map height. With origin (100, 0, 1), offset
    // (5, 0, 3) and no translation, x = 110 gives 5 + 10 = 15 and z = 2 gives 3 - 1 + 2 = 4, both
    // still to be multiplied by the scene units per map unit.
    template <class Point>
    void fromMap(Point& point) const {
        using Real = typename Point::value_type;
        for (int i = 0; i < 2; ++i) {
            // Subtracting the origin first makes large map coordinates small before anything else
            // is added, which limits rounding in float.
            point[i] = translation[i] + (offset[i] + (point[i] - origin[i])) * kSceneUnitsPerMapUnit;
        }
        point.z() = translation.z() + (elevation<Real>() + point.z()) * kSceneUnitsPerMapUnit;
    }

    /// Leaves z alone.
    template <class Point>
    void toMapXY(Point& point) const {
        for (int i = 0; i < 2; ++i) {
            // Undoes the steps of `fromMap` in reverse. In the example there, 15 map units' worth
            // of scene units comes back as 100 + (15 - 5) = 110.
            point[i] = origin[i] + ((point[i] - translation[i]) / kSceneUnitsPerMapUnit - offset[i]);
        }
    }

    /// The height above the scene's origin.
    template <class Real>
    [[nodiscard]] Real elevation() const {
        // Both heights are widened before the subtraction, so a double point gets a double
        // difference.
        return Real{offset.z()} - Real{origin.z()};
    }
};

const QJScene* sceneDataOf(const QJNode* node) {
    const auto* scene = dynamic_cast<const QJSceneNode*>(node);
    return scene ? scene->getSceneData() : nullptr;
}

/// Depth first, but without walking the features of the other layers: only a plain group can hold a layer.
const QJNode* firstExtentLayerIn(const QJNodeGroup& group) {
    for (const QJNode* child : group.getChildren()) {
        if (child->getType() == QJ_NODE_EXTENT_LAYER) return child;
        if (child->getType() != QJ_NODE_GROUP) continue;
        // The type test above is what permits the static cast. The search ends at the first extent
        // layer, so any later one has no influence.
        if (const QJNode* nested = firstExtentLayerIn(static_cast<const QJNodeGroup&>(*child))) return nested;
    }
    return nullptr;
}

std::optional<Frame> frameOfFloor(const QJLayerGroupNode* floor) {
    if (!floor) return std::nullopt;
    const QJScene* scene = sceneDataOf(floor->getParent());
    const QJLayerGroup* floorData = floor->getLayerGroupData();
    const QJNode* extentLayer = firstExtentLayerIn(*floor);
    const auto* layer = extentLayer ? dynamic_cast<const QJLayer*>(extentLayer->getData()) : nullptr;
    // The floor must hang directly under a scene node and contain an extent layer with layer data,
    // or there is no frame.
    if (!scene || !floorData || !layer) return std::nullopt;

    // The extent layer's own height takes precedence: a valid 3 wins over a floor height of 4,
    // which counts only when the layer's is not valid.
    const float height = layer->isHeightValid() ? layer->height : floorData->height;
    Frame frame{{scene->x, scene->y, scene->z}, {layer->offsetX, layer->offsetY, height}, {}};
    floor->getTranslate(frame.translation);
    return frame;
}

/// The frame in which points are placed in a layer: its floor's, wherever that stands.
std::optional<Frame> frameIntoLayer(const QJNodeGroup* layer) {
    auto frame = frameOfFloor(layer ? dynamic_cast<const QJLayerGroupNode*>(layer->getParent()) : nullptr);
    // A floor shifted by 50 scene units gives the same layer coordinates as an unshifted one,
    // whereas the floor conversions add the 50.
    if (frame) frame->translation = {};
    return frame;
}

/// The frame in which a layer's points are read: by the layer's own offsets.
std::optional<Frame> frameOutOfLayer(const QJNodeGroup* layer) {
    if (!layer || !layer->getParent()) return std::nullopt;
    // The layer must sit exactly two levels below the scene node; a layer nested in a further
    // group yields no frame.
    const QJScene* scene = sceneDataOf(layer->getParent()->getParent());
    const auto* data = dynamic_cast<const QJLayer*>(layer->getData());
    if (!scene || !data) return std::nullopt;
    // These are the layer's own offsets, while `frameIntoLayer` takes those of the floor's extent
    // layer. With origin 100 and offsets 7 here and 5 there, map x = 110 goes in as 15 map units
    // and comes back as 100 + (15 - 7) = 108.
    return Frame{{scene->x, scene->y, scene->z}, {data->offsetX, data->offsetY, 0}, {}};
}

template <class Point>
bool mapToScene(const QJSceneNode* scene, std::vector<Point>& points) {
    const QJScene* data = sceneDataOf(scene);
    // An empty list succeeds without a conversion, but only if there is scene data.
    return data && (points.empty() || QJConvertMapCoordsToSceneCoords(data, points));
}

template <class Point>
bool mapToFloor(const QJLayerGroupNode* floor, Point* points, size_t count) {
    const auto frame = frameOfFloor(floor);
    if (!frame) return false;
    // One frame serves all points, so the tree is searched once per call. An empty list still
    // reports whether a frame exists.
    for (size_t i = 0; i < count; ++i) frame->fromMap(points[i]);
    return true;
}

template <class Point>
bool mapToLayer(const QJNodeGroup* layer, Point* points, size_t count) {
    const auto frame = frameIntoLayer(layer);
    if (!frame) return false;
    for (size_t i = 0; i < count; ++i) {
        // The incoming height is dropped, so all points land at the floor's elevation: height 3
        // over an origin at 1 gives 2 map units' worth of scene units.
        points[i].z() = 0;
        frame->fromMap(points[i]);
    }
    return true;
}

template <class Point>
bool layerToMapXY(const QJNodeGroup* layer, Point& point) {
    const auto frame = frameOutOfLayer(layer);
    if (frame) frame->toMapXY(point);
    return frame.has_value();
}

}  // namespace

bool QJConvertMapCoordToSceneNodeCoord(QJSceneNode* scene, Vec3f& point) {
    return QJConvertMapCoordToSceneCoord(sceneDataOf(scene), point);
}

bool QJConvertMapCoordToSceneNodeCoord(QJSceneNode* scene, Vec3d& point) {
    return QJConvertMapCoordToSceneCoord(sceneDataOf(scene), point);
}

bool QJConvertMapCoordsToSceneNodeCoords(QJSceneNode* scene, std::vector<Vec3f>& points) {
    return mapToScene(scene, points);
}

bool QJConvertMapCoordsToSceneNodeCoords(QJSceneNode* scene, std::vector<Vec3d>& points) {
    return mapToScene(scene, points);
}

bool QJConvertMapCoordToLayerGroupNodeCoord(QJLayerGroupNode* floor, Vec3f& point) {
    return mapToFloor(floor, &point, 1);
}

bool QJConvertMapCoordToLayerGroupNodeCoord(QJLayerGroupNode* floor, Vec3d& point) {
    return mapToFloor(floor, &point, 1);
}

bool QJConvertMapCoordsToLayerGroupNodeCoords(QJLayerGroupNode* floor, std::vector<Vec3f>& points) {
    return mapToFloor(floor, points.data(), points.size());
}

bool QJConvertMapCoordsToLayerGroupNodeCoords(QJLayerGroupNode* floor, std::vector<Vec3d>& points) {
    return mapToFloor(floor, points.data(), points.size());
}

bool QJConvertLayerGroupNodeCoordToMapCoord(QJLayerGroupNode* floor, Vec3d& point) {
    const auto frame = frameOfFloor(floor);
    if (!frame) return false;
    frame->toMapXY(point);
    // Inverts the z step of `fromMap`, so the result is again a height above the floor: 4 map
    // units' worth at elevation 2 gives 2.
    point.z() = (point.z() - frame->translation.z()) / kSceneUnitsPerMapUnit - frame->elevation<double>();
    return true;
}

bool QJConvertLayerNodeCoordToMapCoord(QJLayerGroupNode* floor, const Vec3f& point, Vec2d& mapPoint) {
    // The work is done on a double copy, and `mapPoint` is written only on success. The converted
    // height is discarded.
    Vec3d converted = point;
    if (!QJConvertLayerGroupNodeCoordToMapCoord(floor, converted)) return false;
    mapPoint.set(converted.x(), converted.y());
    return true;
}

bool QJConvertMapCoordToLayerNodeCoord(QJNodeGroup* layer, Vec3f& point) {
    return mapToLayer(layer, &point, 1);
}

bool QJConvertMapCoordToLayerNodeCoord(QJNodeGroup* layer, Vec3d& point) {
    return mapToLayer(layer, &point, 1);
}

bool QJConvertMapCoordsToLayerNodeCoords(QJNodeGroup* layer, std::vector<Vec3f>& points) {
    return mapToLayer(layer, points.data(), points.size());
}

bool QJConvertMapCoordsToLayerNodeCoords(QJNodeGroup* layer, std::vector<Vec3d>& points) {
    return mapToLayer(layer, points.data(), points.size());
}

bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec2f& point) {
    return layerToMapXY(layer, point);
}

bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec2d& point) {
    return layerToMapXY(layer, point);
}

bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec3f& point) {
    if (!layerToMapXY(layer, point)) return false;
    // The float overload flattens the point, whereas the double one below returns a map height.
    point.z() = 0;
    return true;
}

bool QJConvertLayerNodeCoordToMapCoord(QJNodeGroup* layer, Vec3d& point) {
    const auto frame = frameOutOfLayer(layer);
    if (!frame) return false;
    frame->toMapXY(point);
    // The scene's origin is added back: at origin height 1, a z worth 2 map units gives 3.
    point.z() = frame->origin.z() + point.z() / kSceneUnitsPerMapUnit;
    return true;
}

bool QJConvertLayerNodeCoordToMapCoordWithZ(QJNodeGroup* layer, Vec3d& point) {
    if (!layerToMapXY(layer, point)) return false;
    // The data is not null here, because the conversion above fails without it.
    const BoundingBox& box = layer->getData()->getBoundingBox();
    // Height counts from the top of an extent layer but from the bottom of other layers. For a box
    // from 10 to 30 and z = 40, that leaves 10 or 30 scene units, then divided into map units. An
    // invalid box counts from 0.
    const float base = layer->getType() == QJ_NODE_EXTENT_LAYER ? box.zMax() : box.zMin();
    point.z() = (point.z() - (box.valid() ? base : 0.0f)) / kSceneUnitsPerMapUnit;
    return true;
}
