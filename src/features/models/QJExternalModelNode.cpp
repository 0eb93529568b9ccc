/*
 * Gives an object of the map the glTF model that its theme names, and places it by the object's
 * position and the theme's shift, turn and scale. Of the normal and the selected theme, only the
 * one that fits the current selection goes on to `applyTheme`.
 */
#include "features/models/QJExternalModelNode.h"

#include "view/theme/QJTheme.h"

QJExternalModelNode::QJExternalModelNode(QJData* data)
    : QJPlacedModelNode(data), externalModel_(dynamic_cast<QJExternalModel*>(data)) {
    type_ = QJ_NODE_EXTERNAL_MODEL;
    initMatrix();
}

void QJExternalModelNode::initMatrix() {
    matrix_ = mapToSceneScale() * Matrixf::translate(position());
}

Matrixf QJExternalModelNode::placement() const {
    // Reads from left to right: turns about z, y and x, then the scale. Uneven factors therefore
    // stretch the model along the fixed axes, not along its own turned ones.
    return Matrixf::rotate(toRadians(rotation_.z()), kAxisZ) * Matrixf::rotate(toRadians(rotation_.y()), kAxisY) *
           Matrixf::rotate(toRadians(rotation_.x()), kAxisX) * Matrixf::scale(scaleFactor_) * mapToSceneScale() *
           Matrixf::translate(position() + translation_);
}

void QJExternalModelNode::setThemeMatrix(Vec3f translate, Vec3f rotate, Vec3f scale) {
    translation_ = translate * kSceneUnitsPerMapUnit;
    rotation_ = rotate;
    scaleFactor_ = scale;
    refreshMatrices();
}

void QJExternalModelNode::setTheme(QJTheme* theme) {
    QJNode::setTheme(theme);
    if (!selected_) applyTheme(theme);
}

void QJExternalModelNode::setSelectedTheme(QJTheme* theme) {
    QJNode::setSelectedTheme(theme);
    if (selected_) applyTheme(theme);
}

void QJExternalModelNode::applyTheme(QJTheme* theme) {
    const auto* style = dynamic_cast<const QJExternalModelTheme*>(theme);
    // A newly bound model brings a matrix of its own into the product, so the matrices are
    // refreshed only then.
    if (externalModel_ && style && bindModel(style->modelName, QJModelSource::kTheme)) refreshMatrices();
}
