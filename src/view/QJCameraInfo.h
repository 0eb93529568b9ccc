#pragma once

#include "foundation/Math.h"
#include "view/QJViewTypes.h"

class QJSceneNode;
class QJView;

/// What a view tells its host about the camera. `cameraType` says which of the two subclasses an info is.
struct QJCameraInfo {
    virtual ~QJCameraInfo() = default;

    ProjectionMode cameraType;
    QJView* view = nullptr;
    QJSceneNode* sceneNode = nullptr;
    int focusGroupId = -1;
    Vec3d position;     ///< The eye in map coordinates; zero without a focus floor.
    Vec3d eulerAngles;  ///< In degrees: minus the rotation, the incline, 0.
    Vec3d scale;
    float aspectRatio = 0;

protected:
    explicit QJCameraInfo(ProjectionMode type) : cameraType(type) {}
};

struct QJPerspectiveCameraInfo : QJCameraInfo {
    QJPerspectiveCameraInfo() : QJCameraInfo(ProjectionMode::kPerspective) {}

    float fov = 0;  ///< Vertical, in degrees.
    float zNear = 0;
    float zFar = 0;
};

struct QJOrthoCameraInfo : QJCameraInfo {
    QJOrthoCameraInfo() : QJCameraInfo(ProjectionMode::kOrthographic) {}

    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    double zNear = 0;
    double zFar = 0;
};
