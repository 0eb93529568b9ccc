// Turning, tilting and panning the view, and framing points in it.

#include <algorithm>
#include <cmath>

#include "foundation/geometry/Box2d.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"
#include "view/QJView.h"

namespace {

/// The screen points that `setFitView` leaves free.
constexpr double kFitMargin = 10;
/// The share of the viewport that `calcFitView3D` fills.
constexpr float kFitShare = 0.8f;

Vec2d middleOf(const Box2d& box) {
    return (box.min + box.max) / 2;
}

/// The factor by which a box of screen points, with `margin` added to its size, may grow and still fit the viewport.
double zoomToFit(const Box2d& box, double margin, const QJViewport& viewport) {
    const Vec2d size = box.max - box.min + Vec2d(margin, margin);
    // The tighter axis decides. A 90 x 390 box with a margin of 10 in a 400 x 800 viewport takes
    // 0.25 of the width and 0.5 of the height, so it may double.
    return 1 / std::max(size.x() / viewport.width, size.y() / viewport.height);
}

}  // namespace

void QJView::rotate(float delta) {
    setRotate(pose_.rotation + delta);
}

void QJView::setRotate(float rotation) {
    // `rotate` adds to the stored angle, so a single NaN kept here would spoil every later turn.
    if (!std::isfinite(rotation)) return;
    pose_.rotation = rotation;
    dirty_ = true;
}

void QJView::incline(float delta) {
    setIncline(pose_.incline + delta);
}

void QJView::setIncline(float angle) {
    if (!std::isfinite(angle)) return;
    // The lower bound is applied last, and so it wins if the range is ever reversed.
    pose_.incline = std::max(std::min(angle, pose_.inclineMax), pose_.inclineMin);
    dirty_ = true;
}

void QJView::setInclineRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    pose_.inclineMin = min;
    pose_.inclineMax = max;
}

void QJView::translate(Vec2f from, Vec2f to) {
    if (!viewport_.isSet()) return;
    Vec2f drag = to - from;
    // Screen points become view-plane units, in which the viewport is 2 wide, and then scene
    // units. At a width of 400 and a scale of 2, a drag of 100 points gives 0.5 and then 0.25.
    convertPointToGLSize(drag);
    drag /= static_cast<float>(zoom_.scale);

    // The part of a tilted drag that would leave the floor is dropped, so the map lags the finger.
    const Vec3f step = Vec3f(drag.x(), -drag.y(), 0) * Matrixf::inverse(matrices_.rotation);
    panTo(pose_.translation + Vec3f(step.x(), step.y(), 0));
}

void QJView::translate(Vec3f delta) {
    panTo(pose_.translation + delta * kSceneUnitsPerMapUnit);
}

void QJView::translateTo(Vec2d mapPoint) {
    Vec3d point(mapPoint, 0);
    if (!QJConvertMapCoordToLayerGroupNodeCoord(focusFloor(), point)) return;
    // The translation is the negated scene point at the centre of the view, so moving to a point
    // means storing its opposite. The height stays as it was.
    panTo(Vec3d(-point.x(), -point.y(), pose_.translation.z()));
}

void QJView::panTo(Vec3f translation) {
    // Clamping comes first because `setTranslate` stores any finite value, even one outside the
    // floors' box.
    adjustTranslateOBB(translation);
    setTranslate(translation);
}

void QJView::setTranslate(Vec3f translation) {
    if (!isFinite(translation)) return;
    pose_.translation = translation;
    dirty_ = true;
}

void QJView::getCenterMapCoord(Vec2d& mapPoint) const {
    QJConvertLayerNodeCoordToMapCoord(focusFloor(), -pose_.translation, mapPoint);
}

void QJView::adjustTranslateOBB(Vec3f& translation) const {
    const OBB& box = floors_.obb;
    if (!box.valid() || !isFinite(translation)) return;

    const Vec3f& centre = box.centre();
    const Vec3f viewCentre(-translation.x(), -translation.y(), centre.z());
    if (box.contain(viewCentre)) return;

    // Measured from the inside out, so that the result is precise however far the view has strayed.
    const OBB::Ray outward{centre, unitVector(Vec3d(viewCentre) - Vec3d(centre))};
    float entry = 0;
    // No point of the box is further from its centre than half the diagonal, so twice that length
    // is sure to reach past the boundary.
    float exit = 2 * box.halfExtents().length();
    if (!box.intersectLine(outward, entry, exit)) return;

    const Vec3f boundary = centre + outward.direction * exit;
    translation.set(-boundary.x(), -boundary.y(), translation.z());
}

void QJView::setFitView(const std::vector<Vec2f>& points, Vec2f& centre, float& zoomFactor) {
    if (!viewport_.isSet()) return;
    Box2d box;
    for (const Vec2f& point : points) {
        Vec2f onScreen;
        if (calcPointCoord(point, 0, getFocusGroupID(), onScreen)) box.expandBy(Vec2d(onScreen));
    }
    if (box.empty()) return;

    // Comes after the early returns, so that a call without a usable point leaves the tilt and
    // both results untouched.
    setIncline(QJViewPose::kTopDownIncline);
    centre = middleOf(box);
    // A lone point has no size, and the margin alone would ask for a factor of 40 in a 400 x 800
    // viewport.
    zoomFactor = points.size() == 1 ? 1 : static_cast<float>(zoomToFit(box, kFitMargin, viewport_));
}

QJFitView QJView::calcFitView3D(const std::map<int, std::vector<Vec2d>>& points, float margin, float rotation,
                                float inclineAngle) const {
    // Starts from the current centre and scale, which the caller gets back if nothing can be
    // framed.
    QJFitView fit;
    getCenterMapCoord(fit.centre);
    fit.scale = static_cast<float>(zoom_.scale);

    Box2d area;
    std::vector<int> floorIds;
    for (const auto& [groupId, floorPoints] : points) {
        if (!isFloorDisplayed(groupId)) continue;
        floorIds.push_back(groupId);
        area.expandBy(Box2d::around(floorPoints));
    }
    Vec3d centre(middleOf(area), 0);
    if (area.empty() || !isFinite(centre) || !QJConvertMapCoordToLayerGroupNodeCoord(focusFloor(), centre)) return fit;

    const Matrixf model =
        modelMatrixFor(Vec3d(-centre.x(), -centre.y(), centre.z()), std::isfinite(rotation) ? rotation : pose_.rotation,
                       std::isfinite(inclineAngle) ? inclineAngle : pose_.incline);
    // The model matrix carries the current scale, so the box gives a factor relative to it: a
    // scale of 2 and a factor of 4 end as 2 * 4 * 0.8 = 6.4.
    Box2d onScreen;
    // The map yields its ids in rising order, so these are the displayed floors with the lowest
    // and the highest id. Each gets the whole area, not just its own points.
    projectMapArea(area, floorIds.front(), model * matrices_.orthographic, onScreen);
    projectMapArea(area, floorIds.back(), model * matrices_.orthographic, onScreen);

    fit.centre = Vec2f(middleOf(area));
    // A lone point without a margin fits at any scale.
    const auto scale = static_cast<float>(zoom_.scale * zoomToFit(onScreen, margin, viewport_) * kFitShare);
    // Infinity, NaN and zero are turned away here, and the current scale stays.
    if (std::isnormal(scale) && scale > 0) fit.scale = scale;
    return fit;
}

void QJView::projectMapArea(const Box2d& area, int groupId, const Matrixf& sceneMatrix, Box2d& box) const {
    QJLayerGroupNode* floor = scene_->getLayerGroupNodeByGroupID(groupId);
    std::vector<Vec3d> corners = {
        {area.min, 0}, {area.min.x(), area.max.y(), 0}, {area.max.x(), area.min.y(), 0}, {area.max, 0}};
    if (!QJConvertMapCoordsToLayerGroupNodeCoords(floor, corners)) return;

    // Vectors stand on the left, so the floor's own matrix, with its place in the stack, acts
    // before the scene's.
    const Matrixd toDevice = floor->getMatrix() * sceneMatrix;
    for (const Vec3d& corner : corners) {
        Vec3d point = corner * toDevice;
        convertGLCoordToPointCoord(point);
        box.expandBy(Vec2d(point.x(), point.y()));
    }
}
