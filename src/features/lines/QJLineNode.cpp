/*
 * Turns the points of a line into a drawable mesh at the first draw, and tracks how far along it a
 * route has got. The build runs in a fixed order: smoothing the points, taking dash period and
 * scale from the view, building the mesh, then finding the anchor on it. Setters only store values
 * in the shape and smoothing settings that these steps read, so a later change shows after
 * updateVerticesForKeepScale. The anchor is remembered as a kind of place, which lets a rebuild
 * find it again on the new mesh.
 */
#include "features/lines/QJLineNode.h"

#include "database/data/QJLine.h"
#include "database/data/pictures/QJTexture.h"
#include "foundation/geometry/Curves.h"
#include "scene/resources/QJResourceLoader.h"
#include "view/QJView.h"

namespace {

/// In screen points at the fit scale; dashes zoom with the map.
constexpr float kDashPeriodPoints = 16;
constexpr double kCentimetresPerInch = 2.54;
constexpr double kCentimetresPerMapUnit = 100;

/// What a width is multiplied by for storing it.
float widthUnitOf(QJLineMode mode) {
    return mode == QJLineMode::kPixel ? 1 : kSceneUnitsPerMapUnit;
}

/// Rounded down to a whole number, unless that would be 0.
float aspectOf(const QJTexture& image) {
    // Integer division: 250 by 100 gives 2, while 50 by 100 gives 0 and falls back to 0.5. The
    // caller must rule out a height of 0.
    const int quotient = image.width / image.height;
    return quotient > 0 ? static_cast<float>(quotient)
                        : static_cast<float>(image.width) / static_cast<float>(image.height);
}

/// The scale at which one map unit covers half a screen point.
float referenceScaleOf(const QJView& view) {
    const double rulerRatio = view.getDeviceDpi() / kCentimetresPerInch * kCentimetresPerMapUnit;
    return static_cast<float>(view.getFitScale()) / static_cast<float>(rulerRatio / view.getBaseRulerRatio());
}

}  // namespace

QJLineNode::QJLineNode(QJData* data) : QJNode(data), lineData_(dynamic_cast<QJLine*>(data)) {
    type_ = QJ_NODE_LINE;
}

QJLineNode::~QJLineNode() = default;

void QJLineNode::setLineMode(QJLineMode mode) {
    // Must run before the mode changes, because getLineWidth divides by the unit of the old mode.
    if (mode != shape_.mode) shape_.width = getLineWidth() * widthUnitOf(mode);
    shape_.mode = mode;
}

void QJLineNode::setLineWidth(float width) {
    shape_.width = width * widthUnitOf(shape_.mode);
    smoothing_.cornerDistance = smoothRatio_ * kSceneUnitsPerMapUnit;
}

float QJLineNode::getLineWidth() const {
    return shape_.width / widthUnitOf(shape_.mode);
}

void QJLineNode::setIsCrossLine(bool isCrossLine) {
    // The pivot and axis come from the first two unsmoothed points, so fewer than two, or no line
    // data, turn the request down. The old pivot and axis then stay, unused while the flag is
    // false.
    shape_.isCrossLine = isCrossLine && lineData_ && lineData_->points.size() >= 2;
    if (!shape_.isCrossLine) return;
    crossLinePivot_ = lineData_->points[0];
    crossLineAxis_ = unitVector(lineData_->points[1] - crossLinePivot_);
}

void QJLineNode::setImageData(const char* name, const Vec4f& tint) {
    // If the loader leaves these as they are, the overload below drops the picture.
    int width = -1;
    int height = -1;
    unsigned char* pixels = nullptr;
    QJLoadSDKImage(name, width, height, &pixels);
    setImageData(pixels, width, height, tint);
}

void QJLineNode::setImageData(unsigned char* pixels, int width, int height, const Vec4f& tint) {
    image_ = std::make_unique<QJTexture>();
    image_->pixels = pixels;
    image_->width = width;
    image_->height = height;
    // The checks run left to right, so optimize() sees only pixels with a positive size. They also
    // keep aspectOf from dividing by a height of 0; a dropped picture gets the aspect 1.
    if (!pixels || width <= 0 || height <= 0 || !image_->optimize()) image_.reset();
    shape_.imageAspect = image_ ? aspectOf(*image_) : 1;
    imageTint_ = tint;
}

void QJLineNode::draw(char pass) {
    lazzyInit();
    QJNode::draw(pass);
}

void QJLineNode::lazzyInit() {
    if (!built_) init();
}

void QJLineNode::init() {
    constructVertices();
    built_ = true;
}

void QJLineNode::constructVertices() {
    smoothLine();
    fitShapeToView();
    mesh_ = buildLineMesh(smoothVertices_, shape_);
    if (traceType_ != QJTraceLineType::kWhole) {
        // Kept across rebuilds and loaded afresh with each one. Its creation is what lets the
        // anchor move from then on.
        if (!brokenLine_) brokenLine_.emplace();
        brokenLine_->init(smoothVertices_);
        brokenLine_->setVs(mesh_.pointVs);
        // Comes last because the search for the anchor needs the new points and the new mesh's
        // vPerUnit.
        refreshAnchorPoint();
    }
    updateRender();
}

void QJLineNode::smoothLine() {
    // A line smoothed ahead of its build may since have got a mode that takes fewer points.
    const size_t maxPoints = maxLinePoints(shape_.mode);
    if (!lineData_ || (smoothed_ && smoothVertices_.size() <= maxPoints)) return;

    SmoothedLine line = smoothPolyline(lineData_->points, smoothing_, maxPoints);
    lineData_->pointCount = static_cast<int>(line.simplifiedCount);
    smoothVertices_ = std::move(line.points);
    calcVerticesAngles(smoothVertices_, smoothAngles_);
    smoothed_ = true;
}

void QJLineNode::fitShapeToView() {
    // Cleared first, so that a line whose width does not depend on the scale is never reported as
    // built for another one.
    meshScale_.reset();
    if (!view_) return;

    Vec2f dashPeriod(kDashPeriodPoints, 0);
    view_->convertPointToModelSize(dashPeriod);
    shape_.dashPeriod = dashPeriod.x();

    if (!shape_.keepsScreenWidth()) return;
    if (!referenceScale_) referenceScale_ = referenceScaleOf(*view_);
    meshScale_ = view_->getScale();
    // The factor shrinks as the view zooms in: with a reference of 2 and a view scale of 4 it is
    // 0.5.
    shape_.keepScaleFactor = static_cast<float>(*referenceScale_ / *meshScale_);
}

void QJLineNode::updateVerticesForKeepScale() {
    // Otherwise smoothLine would keep the old vertices and ignore changed points or smoothing
    // settings.
    smoothed_ = false;
    built_ = false;
    init();
}

bool QJLineNode::isBuiltForOtherScale() const {
    return meshScale_ && view_ && *meshScale_ != view_->getScale();
}

void QJLineNode::updateAnchorPoint(const Vec3f& point) {
    // A point with a NaN or infinite coordinate leaves the anchor where it was.
    if (!isFinite(point)) return;
    anchorPoint_ = point;
    moveAnchor(AnchorPlace::kNearPoint);
}

void QJLineNode::atTraceBegin() {
    moveAnchor(AnchorPlace::kBegin);
}

void QJLineNode::atTraceEnd() {
    moveAnchor(AnchorPlace::kEnd);
}

void QJLineNode::moveAnchor(AnchorPlace place) {
    // The place is recorded only once there is a broken line, so an earlier call leaves the first
    // build starting at kBegin.
    if (!brokenLine_) return;
    anchorPlace_ = place;
    refreshAnchorPoint();
}

void QJLineNode::refreshAnchorPoint() {
    if (!brokenLine_) return;
    switch (anchorPlace_) {
        case AnchorPlace::kBegin:
            traceV_ = 0;
            break;
        case AnchorPlace::kNearPoint:
            brokenLine_->updateAnchorPoint(anchorPoint_);
            // When no v can be found, the previous one stays in force.
            traceV_ = brokenLine_->anchorV(mesh_.vPerUnit).value_or(traceV_);
            break;
        case AnchorPlace::kEnd:
            traceV_ = brokenLine_->lastV().value_or(traceV_);
            break;
    }
}
