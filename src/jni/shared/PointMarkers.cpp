#include "jni/shared/PointMarkers.h"

#include "features/markers/QJPointMarkerNode.h"
#include "jni/support/Coords.h"

namespace {

JavaObject positionOf(const JavaObject& marker) {
    return marker.callObject("getPosition", kMapCoordClass);
}

}  // namespace

std::optional<Vec2d> readMarkerPoint(const JavaObject& marker) {
    return readMapPoint(positionOf(marker));
}

void applyMarkerHeight(QJPointMarkerNode& node, const JavaObject& marker, const char* modeGetter) {
    const QJPointMarkerOffsetMode mode{marker.call<jint>(modeGetter)};
    node.setOffsetMode(mode);
    if (mode != QJPointMarkerOffsetMode::kUserOffset) return;
    if (const auto position = readMapCoord(positionOf(marker))) node.setUserOffset(static_cast<float>(position->z()));
}
