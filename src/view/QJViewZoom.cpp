// The view's scale, seen as a factor, a zoom level or a ruler ratio.

#include <cfloat>
#include <cmath>

#include "view/QJView.h"
#include "view/QJZoomLevelTable.h"

// Ratio and scale are inversely proportional. With a fit scale of 0.5 and a base ratio of 1000,
// scale 1 has the ratio 500, and `scaleAt(500)` leads back to 1.
double QJView::rulerRatioAt(double scale) const {
    return zoom_.fitScale / scale * zoom_.baseRulerRatio;
}

double QJView::scaleAt(double rulerRatio) const {
    return zoom_.baseRulerRatio / rulerRatio * zoom_.fitScale;
}

// The maximum is applied last, so it wins if the two limits cross. A scale that is refused leaves
// scale, level and the dirty flag untouched.
void QJView::changeScale(double scale) {
    if (scale < zoom_.minScale) scale = zoom_.minScale;
    if (zoom_.maxScale > 0 && scale > zoom_.maxScale) scale = zoom_.maxScale;
    // An open range lets through scales that no model matrix can hold and no later zoom could undo.
    if (!(scale >= FLT_MIN && scale <= FLT_MAX)) return;

    zoom_.scale = scale;
    // The level is computed from `zoom_.scale`, so the new scale must be stored first.
    zoom_.level = getCurrentRulerRatioLevel();
    dirty_ = true;
}

void QJView::zoom(float factor) {
    if (std::isfinite(factor)) changeScale(zoom_.scale * factor);
}

void QJView::setScale(float scale) {
    if (std::isfinite(scale)) changeScale(scale);
}

// The present scale is not clamped here. New limits take effect at the next `changeScale`.
void QJView::setScaleRange(double minScale, double maxScale) {
    if (!std::isfinite(minScale) || !std::isfinite(maxScale)) return;
    zoom_.minScale = minScale;
    zoom_.maxScale = maxScale;
}

double QJView::getCurrentRulerRatioLevel() const {
    return QJZoomLevelTable::levelOf(getCurrentRulerRatio());
}

void QJView::setCurrentRulerRatioLevel(double level) {
    if (std::isfinite(level)) changeScale(scaleAt(QJZoomLevelTable::ratioOf(level)));
}

double QJView::getTheScaleWithRatioLevel(float level) const {
    const QJZoomLevelTable::Step step = QJZoomLevelTable::stepOf(level);
    return (1 - step.share) * scaleAt(step.fromRatio) + step.share * scaleAt(step.toRatio);
}

bool QJView::setScaleRangeWithRulerRatioLevel(float minLevel, float maxLevel) {
    // NaN fails these comparisons and is rejected with the rest. Higher levels have smaller ratios
    // and so larger scales, which is why `minLevel` yields the minimum scale.
    const bool fits = minLevel >= QJZoomLevelTable::kFirstLevel && minLevel <= maxLevel &&
                      maxLevel <= QJZoomLevelTable::kLastLevel - 1;
    if (fits) setScaleRange(scaleAt(QJZoomLevelTable::ratioOf(minLevel)), scaleAt(QJZoomLevelTable::ratioOf(maxLevel)));
    return fits;
}

// An open end, or a limit outside the table, leaves its output unwritten, so the caller should
// initialise both.
void QJView::getRulerRatioLevelRange(float& minLevel, float& maxLevel) const {
    const auto writeLevel = [this](double scale, float& out) {
        const double level = QJZoomLevelTable::levelOf(rulerRatioAt(scale));
        if (level != QJZoomLevelTable::kNoLevel) out = static_cast<float>(level);
    };
    if (zoom_.minScale > 0) writeLevel(zoom_.minScale, minLevel);
    if (zoom_.maxScale > 0) writeLevel(zoom_.maxScale, maxLevel);
}

void QJView::setRulerRatio(float ratio) {
    if (std::isfinite(ratio)) changeScale(scaleAt(ratio));
}

double QJView::getCurrentRulerRatio() const {
    return rulerRatioAt(zoom_.scale);
}

// The ends swap, because the larger ratio belongs to the smaller scale.
void QJView::setScaleRangeWithRulerRatio(float smallerRatio, float largerRatio) {
    if (!std::isfinite(smallerRatio) || !std::isfinite(largerRatio)) return;
    // No scale reaches the ratio 0, so that is an open end.
    setScaleRange(scaleAt(largerRatio), smallerRatio > 0 ? scaleAt(smallerRatio) : 0);
}

void QJView::getRulerRatioRange(float& atMinScale, float& atMaxScale) const {
    if (zoom_.minScale > 0) atMinScale = static_cast<float>(rulerRatioAt(zoom_.minScale));
    if (zoom_.maxScale > 0) atMaxScale = static_cast<float>(rulerRatioAt(zoom_.maxScale));
}

void QJView::setDeviceDpi(float dpi) {
    if (std::isfinite(dpi) && dpi > 0) zoom_.deviceDpi = dpi;
}
