// The view's projection and model matrices, and the camera that a scene starts with.

#include <cmath>

#include "database/data/QJScene.h"
#include "scene/layers/QJSceneNode.h"
#include "view/QJView.h"
#include "view/QJZoomLevelTable.h"

namespace {

constexpr auto kStartRotationOffset = static_cast<float>(toRadians(-15));
/// How much further back the eye stands than where the view plane would fill the field of view.
constexpr float kEyeSetback = 0.1f;
constexpr float kCentimetresPerInch = 2.54f;
constexpr float kCentimetresPerMapUnit = 100;

/// The largest scale at which the scene's diagonal fits the viewport's width, and its height the viewport's height.
double calcFitScale(QJScene& scene, float heightPerWidth) {
    const BoundingBox& box = scene.getBoundingBox();
    if (!box.valid()) return 1;

    // The diagonal stands in for the width, so the scene still fits when it is turned.
    const float diagonal = Vec2f(box.xMax() - box.xMin(), box.yMax() - box.yMin()).length();
    const float height = scene.height * kSceneUnitsPerMapUnit;
    // The view plane is 2 wide and twice the height-to-width ratio tall. With a ratio of 2 and a
    // diagonal of 4, a height of 2 leaves the width to decide, 2 / 4 = 0.5, while a height of 20
    // gives 2 * 2 / 20 = 0.2.
    const float scale = heightPerWidth > height / diagonal ? 2 / diagonal : 2 * heightPerWidth / height;
    // A scene without extent leads to a division by zero, and the scale falls back to 1.
    return std::isnormal(scale) && scale > 0 ? scale : 1;
}

/// The ruler counts half a screen point as one dot; the level ranges in stored maps rely on that.
double calcRulerRatio(double scale, float viewportWidth, float dpi) {
    const auto sceneUnitsPerDot = static_cast<float>(1 / (viewportWidth * scale));
    // Dots per centimetre times map centimetres per dot. At 254 dpi, with 0.05 map units to a dot,
    // that is 100 * 5 = 500.
    return dpi / kCentimetresPerInch * sceneUnitsPerDot / kSceneUnitsPerMapUnit * kCentimetresPerMapUnit;
}

}  // namespace

void QJView::setProjectionMode(ProjectionMode mode) {
    if (mode != ProjectionMode::kPerspective && mode != ProjectionMode::kOrthographic) return;
    projectionMode_ = mode;
    dirty_ = true;
}

const Matrixf& QJView::getProjectionMatrix(ProjectionMode mode) const {
    return mode == ProjectionMode::kPerspective ? matrices_.perspective : matrices_.orthographic;
}

void QJView::setupProjectionMatrix() {
    using M = QJViewMatrices;
    const float halfHeight = viewport_.heightPerWidth();
    const float eyeDistance = static_cast<float>(halfHeight / std::tan(toRadians(M::kFieldOfView / 2))) + kEyeSetback;

    matrices_.cameraOffset.makeTranslate(0, 0, -eyeDistance);
    matrices_.perspective =
        matrices_.cameraOffset * Matrixf::perspective(M::kFieldOfView, viewport_.width / viewport_.height,
                                                      M::kPerspectiveNear, M::kPerspectiveFar);
    matrices_.orthographic.makeOrtho(-1, 1, -halfHeight, halfHeight, -M::kOrthoDepth, M::kOrthoDepth);
}

Matrixf QJView::rotationMatrixFor(float rotation, float inclineAngle) {
    // The turn about z comes before the tilt, so the map spins in its own plane. At the top-down
    // incline the tilt is zero.
    return Matrixf::rotate(rotation, kAxisZ) * Matrixf::rotate(inclineAngle - QJViewPose::kTopDownIncline, kAxisX);
}

Matrixf QJView::modelMatrixFor(const Vec3f& translation, float rotation, float inclineAngle) const {
    const auto scale = static_cast<float>(zoom_.scale);
    // Moving first puts the centre of the view at the origin, so the turn and the zoom leave it in
    // place.
    return Matrixf::translate(translation) * rotationMatrixFor(rotation, inclineAngle) *
           Matrixf::scale(scale, scale, scale);
}

void QJView::setupModelMatrix() {
    matrices_.rotation = rotationMatrixFor(pose_.rotation, pose_.incline);
    matrices_.model = modelMatrixFor(pose_.translation, pose_.rotation, pose_.incline);

    auto element = matrices_.normal.begin();
    for (int row = 0; row < 3; ++row) {
        // The rotation alone serves for normals, because a scale that is equal on all axes does
        // not change their direction.
        for (int column = 0; column < 3; ++column) *element++ = matrices_.rotation(row, column);
    }
}

void QJView::resetViewAngle() {
    initMatrixParameters();
    dirty_ = true;
}

void QJView::initMatrixParameters() {
    // `initScale` uses the scene's data and divides by the viewport's width without a check of its
    // own, so both must be there.
    if (!scene_ || !scene_->getSceneData() || !viewport_.isSet()) return;

    centreOnFloors();
    initScale();
    const auto sceneRotation = static_cast<float>(toRadians(scene_->getSceneData()->rotateAngleX));
    // A scene angle of 30 degrees starts the view at 15; one that is not finite counts as 0.
    pose_.rotation = (std::isfinite(sceneRotation) ? sceneRotation : 0) + kStartRotationOffset;
    pose_.incline = QJViewPose::kStartIncline;
}

void QJView::initScale() {
    QJScene& scene = *scene_->getSceneData();
    zoom_.fitScale = calcFitScale(scene, viewport_.heightPerWidth());
    zoom_.scale = zoom_.fitScale;

    std::vector<float>& levels = zoom_.scaleLevels;
    levels.clear();
    // Stored levels are multiples of the fit scale: level 2 at a fit scale of 0.5 becomes 1.
    for (const float level : scene.scaleLevel) levels.push_back(static_cast<float>(level * zoom_.fitScale));
    // The limits are the two ends of the list, so they rely on the levels being stored in rising
    // order. Without levels both are 0.
    zoom_.minScale = levels.empty() ? 0 : levels.front();
    zoom_.maxScale = levels.empty() ? 0 : levels.back();

    zoom_.baseRulerRatio = calcRulerRatio(zoom_.fitScale, viewport_.width, zoom_.deviceDpi);
    zoom_.level = QJZoomLevelTable::levelOf(zoom_.baseRulerRatio);
}
