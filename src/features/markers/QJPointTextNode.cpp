/*
 * Shows one text as a marker and carries its style over when the text is replaced. The first text
 * child becomes `quad_`, through which the styling calls reach it. A new font size also refreshes
 * the marker's point range, which a new colour does not need.
 */
#include "features/markers/QJPointTextNode.h"

#include "database/data/points/QJPointText.h"
#include "features/quads/QJTextNode.h"
#include "scene/QJNodeCreator.h"

QJPointTextNode::QJPointTextNode(QJData* data)
    : QJPointMarkerNode(data, QJ_NODE_POINT_TEXT), pointTextData_(dynamic_cast<QJPointText*>(data)) {
    setPosition(pointTextData_ ? pointTextData_->position : Vec3f());
}

QJTextNode* QJPointTextNode::getTextNode() const {
    return static_cast<QJTextNode*>(quad_);
}

void QJPointTextNode::changeText(const char* text) {
    if (!text || !*text) return;
    const QJDataRef<QJText> data(new QJText(text));
    auto child = QJCreateNodeAs<QJTextNode>(data.get());
    child->initRender();
    // The style is read from the old node, so this must come before `deleteAll`. The first text
    // has no predecessor and keeps its defaults.
    if (const QJTextNode* old = getTextNode()) {
        child->setFillColor(old->getFillColor());
        child->setStrokeColor(old->getStrokeColor());
        child->setFontSize(old->getFontSize());
    }

    // `quad_` must be null again before the new child is adopted, or `onChildAdded` would not take
    // it as the marker's text.
    deleteAll();
    if (pointTextData_) pointTextData_->addText(data.get());
    adoptNode(std::move(child))->updateRenderMatrix();
}

void QJPointTextNode::setFontSize(float size) {
    QJTextNode* text = getTextNode();
    if (!text) return;
    text->rebuild();
    text->setFontSize(size);
    // The marker holds its own copy of the range, so it is fetched again once the size has
    // changed.
    updatePointRange();
}

void QJPointTextNode::setFillColor(const Vec4f& color) {
    if (QJTextNode* text = getTextNode()) text->setFillColor(color);
}

void QJPointTextNode::setStrokeColor(const Vec4f& color) {
    if (QJTextNode* text = getTextNode()) text->setStrokeColor(color);
}

void QJPointTextNode::onChildAdded(QJNode& child) {
    if (auto* text = dynamic_cast<QJTextNode*>(&child); text && !quad_) {
        quad_ = text;
        text->setDisplayMode(QJTextureNodeDisplayMode::kConstantScreenSize);
        text->initPointRange();
        // It may have been given a font size already.
        text->updatePointRange();
    }
    updatePointRange();
}

void QJPointTextNode::onChildRemoved(QJNode& child) {
    QJPointMarkerNode::onChildRemoved(child);
    // Only the removed text is forgotten; the data keeps its text when some other child goes.
    if (pointTextData_ && pointTextData_->text == child.getData()) pointTextData_->text = nullptr;
}
