/*
 * Lays out a map label's text when it joins as a child, and draws that text and the image node in
 * separate passes.
 */
#include "features/labels/QJPolygonLabelNode.h"

#include "database/data/points/QJPolygonLabel.h"

QJPolygonLabelNode::QJPolygonLabelNode(QJData* data) : QJPolygonLabelNode(static_cast<QJPolygonLabel&>(*data)) {}

QJPolygonLabelNode::QJPolygonLabelNode(QJPolygonLabel& label)
    : QJCaptionNode(&label, QJ_NODE_POLYGON_LABEL, label.position, QJData::kNoHeight, QJTextureNodeDisplayMode::kPlain),
      label_(label) {}

void QJPolygonLabelNode::onChildAdded(QJNode& child) {
    QJCaptionNode::onChildAdded(child);
    QJTextNode* text = firstText();
    // Skips images and further texts, which keep their own settings. Without a text, firstText()
    // is null and cannot equal the child's address either.
    if (text != &child) return;
    text->setFontSizeMode(QJTextFontSizeMode::kMapUnits);
    text->setAnchorMode(QJTextAnchorMode::kCentre);
    text->setFontSize(label_.width);
    // The data's angle turns the opposite way about z, so 30 is passed on as -30.
    text->setRotate({0, 0, -label_.angle});
}

void QJPolygonLabelNode::onChildRemoved(QJNode& child) {
    QJCaptionNode::onChildRemoved(child);
    forgetData(label_.text, child);
    forgetData(label_.etext, child);
    forgetData(label_.image, child);
}

void QJPolygonLabelNode::drawNodes(char pass) {
    if (pass == kTextPass && firstText()) firstText()->draw(0);
    if (pass == kIconPass && getImageNode()) getImageNode()->draw(0);
}
