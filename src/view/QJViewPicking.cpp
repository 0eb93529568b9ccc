// From map points to the screen, and from screen points to what lies under them.

#include <algorithm>
#include <array>
#include <cstdint>

#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/picking/QJHUDIntersector.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "view/QJView.h"

namespace {

/// In scene units, by `MapCoordZType`.
constexpr std::array<float, 8> kHeights = {200, 4200, 200, 4200, 4000, 0, 1, 0};

/// The device depths between which a pick ray runs.
struct DepthRange {
    float start;
    float end;
};
// Device depth runs from -1 to 1 across the view volume, so a perspective ray starts inside it and
// ends at its far plane.
constexpr DepthRange kPerspectivePickDepths{0, 1};

/// The ends of a ray are floats, so each multiple of the view volume's depth costs a hundredth of a screen point in
/// precision. The ray therefore leaves the volume only when that no longer holds the map with plenty to spare.
DepthRange orthoPickDepths(double zoomRatio) {
    // A zoom ratio of 5 gives 0.5, which is raised to 1, the volume itself. A ratio of 50 gives
    // depths from -5 to 5, and from 1000 upwards they stay at -100 to 100.
    constexpr double kZoomRatioPerVolume = 10;
    constexpr double kMostVolumes = 100;
    const auto depth = static_cast<float>(std::clamp(zoomRatio / kZoomRatioPerVolume, 1.0, kMostVolumes));
    return {-depth, depth};
}

}  // namespace

float QJView::getZValueByType(MapCoordZType type) {
    // A negative type wraps to a huge index, so the one bound check below catches it too and gives
    // 0.
    const auto index = static_cast<size_t>(type);
    return index < kHeights.size() ? kHeights[index] / kSceneUnitsPerMapUnit : 0;
}

// The point is converted in place, from map to floor to device to screen coordinates, and `out` is
// written only once the floor conversion has succeeded.
bool QJView::calcPointCoord(const Vec2d& mapPoint, float z, int groupId, Vec2f& out) const {
    Vec3d point(mapPoint, z);
    if (!QJConvertMapCoordToLayerGroupNodeCoord(findFloor(groupId), point)) return false;

    point = point * Matrixd(scene_->getRenderMatrix());
    convertGLCoordToPointCoord(point);
    out = Vec2d(point.x(), point.y());
    return true;
}

bool QJView::calcPointCoordWithType(const Vec2d& mapPoint, MapCoordZType type, int groupId, Vec2f& out) const {
    return calcPointCoord(mapPoint, getZValueByType(type), groupId, out);
}

// The type of `out` picks the overload. The two flat ones pass the call on, and the `Vec3d` one
// casts the ray. The local keeps `out` unchanged on a miss.
bool QJView::calcIntersectMapCoord(const Vec2f& point, int& groupId, Vec2f& out) const {
    Vec2d mapPoint;
    if (!calcIntersectMapCoord(point, groupId, mapPoint)) return false;
    out = mapPoint;
    return true;
}

bool QJView::calcIntersectMapCoord(const Vec2f& point, int& groupId, Vec2d& out) const {
    Vec3d mapPoint;
    if (!calcIntersectMapCoord(point, groupId, mapPoint)) return false;
    out.set(mapPoint.x(), mapPoint.y());
    return true;
}

bool QJView::calcIntersectMapCoord(const Vec2f& point, int& groupId, Vec3d& out) const {
    if (!scene_) return false;
    const auto ray = createQJLineSegmentIntersector(point, kPickModels | kPickExtents);
    scene_->apply(ray.get());
    if (ray->getIntersections().empty()) return false;

    const auto nearest = ray->getIntersections().begin();
    auto* layer = dynamic_cast<QJNodeGroup*>(nearest->second.node->getParent());
    Vec3d hitPoint = ray->getIntersectCoord(nearest);
    if (!QJConvertLayerNodeCoordToMapCoordWithZ(layer, hitPoint)) return false;

    // The hit node's parent is its layer, and the layer's parent is the floor whose id is
    // reported. Both outputs are written only after the conversion, so a failure leaves them as
    // they were.
    groupId = layer->getParent()->getData()->id;
    out = hitPoint;
    return true;
}

bool QJView::calcModelCoordWithPointCoordAndZ(Vec2f point, float z, Vec3f& out) const {
    Vec3f start;
    Vec3f end;
    calcPickSegment(point, start, end);
    const Vec3d direction = Vec3d(end) - Vec3d(start);
    // A ray parallel to the plane of constant z has no single crossing point.
    if (direction.z() == 0) return false;

    // With a start at z = 10, an end at z = -30 and a wanted z of 0, the share is -10 / -40 = 0.25
    // of the way. It is not clamped, so the result may lie beyond either end.
    out = Vec3d(start) + direction * ((double{z} - start.z()) / direction.z());
    return true;
}

// One screen point taken at two depths gives two device points, and converting both back to model
// space yields the ray. `point` is a copy, so the caller's value survives the conversion.
void QJView::calcPickSegment(Vec2f point, Vec3f& start, Vec3f& end) const {
    converPointCoordToGLCoordRatio(point);
    const DepthRange depths =
        projectionMode_ == ProjectionMode::kPerspective ? kPerspectivePickDepths : orthoPickDepths(getZoomRatio());
    start = Vec3f(point, depths.start);
    end = Vec3f(point, depths.end);
    convertGLCoordToModelCoord(start);
    convertGLCoordToModelCoord(end);
}

std::unique_ptr<QJLineSegmentIntersector> QJView::createQJLineSegmentIntersector(Vec2f point, int flags) const {
    QJLineSegmentIntersectorParameter parameter(flags);
    calcPickSegment(point, parameter.start, parameter.end);
    return std::make_unique<QJLineSegmentIntersector>(parameter);
}

std::unique_ptr<QJHUDIntersector> QJView::createQJHUDIntersector(Vec2f point, int flags) const {
    // The flags are widened with their sign, so -1 sets all 64 bits.
    return std::make_unique<QJHUDIntersector>(point, static_cast<uint64_t>(int64_t{flags}));
}
