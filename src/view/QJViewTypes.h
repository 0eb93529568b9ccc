#pragma once

// The small values that pass between the view, its nodes and its host.

#include <cfloat>

#include "foundation/Math.h"

enum class ProjectionMode : int { kPerspective = 0, kOrthographic = 1 };

/// Who claims screen space first in a floor's cover pass. Any other value switches the pass off.
enum class MapFacilityLabelCoverPriority : int { kLabelsFirst = 0, kFacilitiesFirst = 1 };

/// Names a height at which a map point is projected; see `QJView::getZValueByType`.
enum class MapCoordZType : int {
    kImageMarkerOnFloor = 0,
    kImageMarkerAboveModels = 1,
    kTextMarkerOnFloor = 2,
    kTextMarkerAboveModels = 3,
    kModelTop = 4,
    kExtent = 5,
    kLine = 6,
    kNone = 7,
};

/// The drawing area, in screen points.
struct QJViewport {
    static constexpr float kUnsetSize = -FLT_MIN;

    float x = 0;
    float y = 0;
    float width = kUnsetSize;
    float height = kUnsetSize;

    [[nodiscard]] bool isSet() const { return width > 0; }
    [[nodiscard]] float heightPerWidth() const { return height / width; }
    [[nodiscard]] float right() const { return x + width; }
    [[nodiscard]] float bottom() const { return y + height; }
};

/// One displayed floor.
struct MultiDispalySatus {
    int groupId = 0;  ///< The floor's data id.
    float alpha = 0;
};

/// How one displayed floor is faded and displaced, in scene units.
struct MultiDispalyPara {
    float alpha = 0;
    float x = 0;
    float y = 0;
    float z = 0;
};

/// A camera position that frames a set of points.
struct QJFitView {
    Vec2d centre;  ///< In map coordinates.
    float scale = 1;
};
