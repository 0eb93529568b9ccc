/*
 * Dresses a label's text and icon children in a theme, measures the room they take and draws them
 * pass by pass. The theme setters and setSelected lead to applyTheme, which restyles all text
 * nodes, replaces or deletes the icon, and then measures the result into pointRange_. The text
 * that field_ picks is the one that counts for measuring, placing and drawing. The icon gets its
 * place at draw time.
 */
#include "features/labels/QJLabelNode.h"

#include "database/data/points/QJLabel.h"
#include "view/QJView.h"
#include "view/theme/QJTheme.h"

namespace {

/// A label claims this much more than its text, which keeps labels apart.
constexpr float kTextRangeFactor = 1.1f;
/// In icon widths: how much wider an icon makes the label's range, and how far its centre lies from the text.
constexpr float kIconRangeFactor = 1.875f;
constexpr float kIconDistanceFactor = 0.75f;

void applyTextStyle(QJTextNode& text, const QJTextTheme& theme) {
    text.setFillColor(theme.fillColor);
    text.setStrokeColor(theme.strokeColor);
    text.setFontSize(theme.fontSize);
    text.setStrokeWidth(theme.strokeWidth);
    text.setPlateColor(theme.plateColor);
    text.setPlateStrokeColor(theme.plateStrokeColor);
    // Last, because setting a colour of the plate turns it on.
    text.setIsPlate(theme.isPlate);
}

}  // namespace

QJLabelNode::QJLabelNode(QJData* data) : QJLabelNode(static_cast<QJLabel&>(*data)) {}

QJLabelNode::QJLabelNode(QJLabel& label)
    : QJCaptionNode(&label, QJ_NODE_LABEL, label.position, label.height, QJTextureNodeDisplayMode::kConstantScreenSize),
      label_(label) {}

void QJLabelNode::onChildAdded(QJNode& child) {
    QJCaptionNode::onChildAdded(child);
    updatePointRange();
}

void QJLabelNode::onChildRemoved(QJNode& child) {
    QJCaptionNode::onChildRemoved(child);
    forgetData(label_.text, child);
    forgetData(label_.etext, child);
    forgetData(label_.image, child);
}

void QJLabelNode::setTheme(QJTheme* theme) {
    QJCaptionNode::setTheme(theme);
    // A selected label keeps its look here; theme_ shows once setSelected(false) applies it.
    if (!selected_) applyTheme(theme);
}

void QJLabelNode::setSelectedTheme(QJTheme* theme) {
    QJCaptionNode::setSelectedTheme(theme);
    if (selected_) applyTheme(theme);
}

void QJLabelNode::setSelected(bool selected) {
    QJCaptionNode::setSelected(selected);
    applyTheme(selected ? selectedTheme_ : theme_);
}

void QJLabelNode::applyTheme(const QJTheme* theme) {
    const auto* textTheme = dynamic_cast<const QJTextTheme*>(theme);
    // The cast also gives null for a null theme, so both cases leave style, icon and range as they
    // were.
    if (!textTheme) return;
    for (QJTextNode* text : getTextNodes()) applyTextStyle(*text, *textTheme);
    applyIconOf(*textTheme);
    updatePointRange();
}

void QJLabelNode::applyIconOf(const QJTextTheme& theme) {
    if (theme.imageName.empty()) {
        deleteNode(getImageNode());
    } else {
        showIcon(label_, theme.imageName, theme.fontSize);
        getImageNode()->setAnchorType(QJImageAnchorType::kCentre);
    }
}

void QJLabelNode::setFontSize(float size) {
    for (QJTextNode* text : getTextNodes()) text->setFontSize(size);
}

void QJLabelNode::cullByLevel() {
    pickable_ = isWithinLevels(label_.minLevel, label_.maxLevel);
}

QJTextNode* QJLabelNode::shownText() const {
    // The field's number is the index: kSecondText is 1, so a label with a single text fails 1 < 1
    // and gets null.
    const auto index = static_cast<size_t>(field_);
    return index < getTextNodes().size() ? getTextNodes()[index] : nullptr;
}

void QJLabelNode::updatePointRange() {
    QJTextNode* text = shownText();
    // A text of 100 by 20 gives 110 by 22, and an icon 16 wide adds 30, which makes 140 by 22.
    // Without a text, the icon's share in x is all there is.
    pointRange_ = text ? text->getPointRange() * kTextRangeFactor : Vec2f();
    if (QJImageNode* icon = getImageNode()) pointRange_.x() += icon->getPointRange().x() * kIconRangeFactor;
}

void QJLabelNode::updateImageNodeMatrix() {
    QJImageNode* icon = getImageNode();
    if (!icon || !view_) return;

    Vec2f offset;
    if (QJTextNode* text = shownText()) {
        const Vec2f& textRange = text->getPointRange();
        // Still in points, which the next line converts. For a text of 100 by 20 and an icon 16
        // wide, this is (-62, 10): half the text's width plus 12 to the left, and half its height
        // up.
        offset.set(-(textRange.x() / 2 + icon->getPointRange().x() * kIconDistanceFactor), textRange.y() / 2);
        view_->convertPointToModelSize(offset);
    }
    if (const Vec3f translation(offset, 0); translation != icon->getTranslate()) icon->setTranslate(translation);
}

void QJLabelNode::drawNodes(char pass) {
    if (isCovered()) return;
    if (pass == kTextPass && shownText()) shownText()->draw(0);
    if (pass == kIconPass && getImageNode()) {
        // Done just before drawing because setLabelField and setFontSize do not move the icon
        // themselves.
        updateImageNodeMatrix();
        getImageNode()->draw(0);
    }
}
