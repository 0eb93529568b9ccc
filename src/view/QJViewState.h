#pragma once

// The state of a `QJView`, one record for each of its jobs. Only the view uses these.

#include <array>
#include <optional>
#include <vector>

#include "foundation/Math.h"
#include "foundation/geometry/OBB.h"
#include "view/QJViewTypes.h"

/// Where the camera looks, and from where. Angles are in radians.
struct QJViewPose {
    static constexpr float kStartIncline = static_cast<float>(kPi / 6);
    static constexpr float kTopDownIncline = static_cast<float>(kPi / 2);

    Vec3f translation;  ///< Minus the point at the centre of the view, in scene units.
    float rotation = 0;
    float incline = kStartIncline;
    float inclineMin = kStartIncline;
    float inclineMax = kTopDownIncline;
};

/// The scale and what ties it to zoom levels. Scales are doubles: through a float, a whole level reads back just under
/// its integer, which hides the features that appear at that level.
struct QJViewZoom {
    double fitScale = 1;  ///< The scale at which the map fills the viewport.
    double scale = 1;
    double level = 0;
    double minScale = 0;
    double maxScale = 0;        ///< 0 for no limit.
    double baseRulerRatio = 0;  ///< The ruler ratio at the fit scale.
    float deviceDpi = 163;
    std::vector<float> scaleLevels;
};

struct QJViewMatrices {
    static constexpr float kFieldOfView = 35;  ///< Vertical, in degrees.
    static constexpr float kPerspectiveNear = 0.1f;
    static constexpr float kPerspectiveFar = 100;
    static constexpr float kOrthoDepth = 100;  ///< On either side of the view plane.

    // These follow the viewport.
    Matrixf cameraOffset;  ///< Already part of `perspective`.
    Matrixf perspective;
    Matrixf orthographic;

    // These follow the camera, one frame behind.
    Matrixf model;
    Matrixf rotation;
    Matrixf scene;
    std::array<float, 9> normal{};
};

/// The displayed floors.
struct QJViewFloors {
    std::vector<MultiDispalySatus> status;
    std::vector<float> zOffsets;  ///< One for each entry of `status`, in scene units.
    int focusIndex = -1;          ///< Into `status`; -1 only while that is empty.
    bool customAlpha = false;
    bool chosenByHost = false;     ///< False while they are the scene's default floors.
    std::optional<float> spacing;  ///< In map units; without one the floors' heights decide.
    OBB obb;
    Vec3f centre;  ///< Of the last valid `obb`.
};
