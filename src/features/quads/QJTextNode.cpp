/*
 * Shows a text on a quad, with a bitmap that the host draws at one fixed font size, while the size
 * on display is kept apart in `displaySize_`. The constructor asks for the bitmap's size, which
 * supplies the proportions. `setFontSize` turns the height of a line into that of the whole text
 * and derives the width, and `init` loads the bitmap and builds the corners. The font-size mode
 * decides between a rotated quad in scene units and one in screen points that uses the perspective
 * matrix.
 */
#include "features/quads/QJTextNode.h"

#include "database/data/pictures/QJText.h"
#include "features/quads/QuadSize.h"
#include "scene/resources/QJResourceLoader.h"

namespace {

// A list that holds a single empty line still counts as content; only a list without lines does
// not.
bool hasContent(const QJText* text) {
    return text && (text->singleLine ? !text->text.empty() : !text->lines.empty());
}

/// Hands the text to `request` in the form that the host takes: one line, or the list of lines.
template <class Request>
void withContent(const QJText& text, Request request) {
    if (text.singleLine) {
        request(text.text);
    } else {
        request(text.lines);
    }
}

}  // namespace

QJTextNode::QJTextNode(QJData* data) : QJTextureNode(data), textData_(dynamic_cast<QJText*>(data)) {
    type_ = QJ_NODE_TEXT;
    initPointRange();
}

void QJTextNode::setPlateColor(const Vec4f& color) {
    plateColor_ = color;
    isPlate_ = true;
}

void QJTextNode::setPlateStrokeColor(const Vec4f& color) {
    plateStrokeColor_ = color;
    isPlate_ = true;
}

void QJTextNode::initPointRange() {
    // Once there is a bitmap, the sizes in the data describe its buffer and must stay.
    if (hasContent(textData_) && !textData_->pixels) {
        withContent(*textData_, [&](const auto& content) {
            QJGetTextPointRange(content, kTextBitmapFontSize, textData_->width, textData_->height);
        });
    }
    pointRange_ = pixelSizeOf(textData_);
}

void QJTextNode::updatePointRange() {
    // Until a display size is known, the point range must keep the bitmap's size, because the
    // first width is derived from it.
    if (!liesInMap() && displaySize_.x() != kUnsized) pointRange_ = displaySize_;
}

float QJTextNode::lineCount() const {
    return textData_ && !textData_->singleLine ? static_cast<float>(textData_->lines.size()) : 1;
}

void QJTextNode::setFontSize(float size) {
    // Size 12 with three lines gives a height of 36.
    setDisplayHeight(size * lineCount());
    // Before `init` there are no corners to replace, and `init` builds them from the size stored
    // here.
    if (initialised_) constructVertices();
    updatePerspectiveMatrix(renderMatrix_);
}

void QJTextNode::setDisplayHeight(float height) {
    height = usableLength(height);
    // A bitmap of 200 x 50 shown at height 24 gets the width 24 * 200 / 50 = 96. The point range
    // is read here as the shape, so `updatePointRange` may overwrite it only afterwards.
    displaySize_.set(widthFor(height, shapeOf(pointRange_, textData_)), height);
    updateMatrix();
    updatePointRange();
}

void QJTextNode::init() {
    // Size 0 has to stop here, since `loadBitmap` divides by it.
    if (!hasContent(textData_) || getFontSize() == 0) return;
    loadBitmap();
    textData_->optimize();
    constructVertices();
    initialised_ = true;
    updatePerspectiveMatrix(renderMatrix_);
}

void QJTextNode::loadBitmap() {
    QJText& text = *textData_;
    const float strokeWidth = usableLength(strokeWidth_ * kTextBitmapFontSize / getFontSize());
    // The host stores a new buffer in `text.pixels`, so the old one has to go first.
    text.dropPixels();
    withContent(text, [&](const auto& content) {
        if (isPlate_) {
            QJLoadText(content, kTextBitmapFontSize, strokeWidth, kTextFillIndexColor, kTextStrokeIndexColor,
                       kTextPlateIndexColor, kTextPlateStrokeIndexColor, text.width, text.height, &text.pixels);
        } else {
            QJLoadText(content, kTextBitmapFontSize, strokeWidth, kTextFillIndexColor, kTextStrokeIndexColor,
                       text.width, text.height, &text.pixels);
        }
    });
}

void QJTextNode::constructVertices() {
    if (!view_) return;
    // The initial height is that of one line, so it is multiplied by the line count here. After
    // `setFontSize` the width is no longer `kUnsized`, which keeps the count from being applied
    // twice.
    if (displaySize_.x() == kUnsized) setDisplayHeight(displaySize_.y() * lineCount());
    // The host may draw a text whose size it did not report.
    if (displaySize_.x() == 0) setDisplayHeight(displaySize_.y());

    const Anchor anchor = anchorMode_ == QJTextAnchorMode::kBottomCentre ? Anchor::kBottomCentre : Anchor::kCentre;
    if (liesInMap()) {
        // In the map the point range still holds the bitmap's size, so the quad takes the display
        // size instead.
        buildQuad(displaySize_ * kSceneUnitsPerMapUnit, anchor);
    } else {
        buildQuadInPoints(pointRange_, anchor);
    }
}

void QJTextNode::updateMatrix() {
    matrix_ = liesInMap() ? Matrixf::rotate(static_cast<float>(toRadians(rotation_.z())), kAxisZ) : Matrixf();
}

void QJTextNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    renderMatrix_ = parentMatrix;
    updatePerspectiveMatrix(renderMatrix_);
}

void QJTextNode::updatePerspectiveMatrix(const Matrixf& renderMatrix) {
    // In the map the perspective matrix stays as it is, so the calls from `init` and `setFontSize`
    // have no effect there.
    if (!liesInMap()) QJTextureNode::updatePerspectiveMatrix(renderMatrix);
}

void QJTextNode::draw(char pass) {
    lazzyInit();
    QJTextureNode::draw(pass);
}
