/*
 * Shows a facility as a themed icon and keeps its point range in line with what it shows. Both
 * theme setters end in applyTheme, which changes or creates the icon and then measures it anew.
 * Matrix updates decide whether the view's level suits the facility, and drawing goes by that and
 * by the result of the cover pass.
 */
#include "features/labels/QJFacilityNode.h"

#include "database/data/points/QJFacility.h"
#include "view/theme/QJTheme.h"

QJFacilityNode::QJFacilityNode(QJData* data) : QJFacilityNode(static_cast<QJFacility&>(*data)) {}

QJFacilityNode::QJFacilityNode(QJFacility& facility)
    : QJCaptionNode(&facility, QJ_NODE_FACILITY, facility.position, facility.height,
                    QJTextureNodeDisplayMode::kConstantScreenSize),
      facility_(facility) {}

void QJFacilityNode::onChildAdded(QJNode& child) {
    QJCaptionNode::onChildAdded(child);
    // Comes after the base class has recorded the child, because the range is read from the
    // recorded icon and texts.
    updatePointRange();
}

void QJFacilityNode::onChildRemoved(QJNode& child) {
    QJCaptionNode::onChildRemoved(child);
    // The data object must not keep pointing to the data of a child that is gone.
    forgetData(facility_.text, child);
    forgetData(facility_.image, child);
}

void QJFacilityNode::updatePointRange() {
    QJTextureNode* quad = getImageNode();
    if (!quad) quad = firstText();
    // With neither icon nor text, the last range stays.
    if (quad) pointRange_ = quad->getPointRange() * kFacPointRangeRatio;
}

void QJFacilityNode::setTheme(QJTheme* theme) {
    QJCaptionNode::setTheme(theme);
    // While the node is selected, the new theme is passed to the base class but does not replace
    // the selected look.
    if (!selected_) applyTheme(theme);
}

void QJFacilityNode::setSelectedTheme(QJTheme* theme) {
    QJCaptionNode::setSelectedTheme(theme);
    applyTheme(theme);
}

void QJFacilityNode::applyTheme(const QJTheme* theme) {
    const auto* imageTheme = dynamic_cast<const QJImageTheme*>(theme);
    if (!imageTheme || imageTheme->imageName.empty()) return;
    showIcon(facility_, imageTheme->imageName, imageTheme->height);
    updatePointRange();
}

const BoundingBox& QJFacilityNode::getBoundingBox() {
    // Started afresh on every call, since the icon turns and scales with the view.
    boundingBox_.init();
    expandBoxByQuad(getImageNode());
    return boundingBox_;
}

void QJFacilityNode::apply(QJTriangleFunctor* functor) {
    feedQuad(getImageNode(), functor);
}

void QJFacilityNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    QJCaptionNode::updateRenderMatrix(parentMatrix);
    // If either limit is negative, pickable_ is left untouched.
    if (view_ && facility_.minLevel >= 0 && facility_.maxLevel >= 0) {
        pickable_ = isWithinLevels(facility_.minLevel, facility_.maxLevel);
    }
}

void QJFacilityNode::drawNodes(char pass) {
    // The icon is drawn in the icon pass alone, but as a node of its own it gets pass 0.
    if (pass == kIconPass && pickable_ && !isCovered() && getImageNode()) getImageNode()->draw(0);
}
