/*
 * Turns strings into text markers. The calls with a map coordinate convert the point first, and
 * all ways of adding end in `addText`, which wraps the text in point text data and creates the
 * node from it. Each update of the render matrix then settles which markers are covered.
 */
#include "features/markers/QJPointTextLayer.h"

#include "database/data/points/QJPointText.h"
#include "features/billboards/QJBillboardNode.h"
#include "scene/QJNodeCreator.h"

int QJPointTextLayer::addPointTextNodeByMapCoord(const char* text, const Vec2d& mapCoord) {
    const auto position = toLayerCoord(mapCoord);
    return position ? addPointTextNodeByLayerCoord(text, *position) : kNoMarker;
}

int QJPointTextLayer::addPointTextNodeByMapCoord(const std::vector<std::string>& lines, const Vec2d& mapCoord) {
    const auto position = toLayerCoord(mapCoord);
    // An empty list adds nothing, but a list that holds one empty string passes this check.
    return position && !lines.empty() ? addText(QJDataRef<QJText>(new QJText(lines)), *position) : kNoMarker;
}

int QJPointTextLayer::addPointTextNodeByLayerCoord(const char* text, const Vec3f& layerCoord) {
    return text && *text ? addText(QJDataRef<QJText>(new QJText(text)), layerCoord) : kNoMarker;
}

int QJPointTextLayer::addText(const QJDataRef<QJText>& text, const Vec3f& position) {
    const QJDataRef<QJPointText> data(new QJPointText);
    data->addText(text.get());
    // Set before the node is created, because a text marker reads its position from the data in
    // its constructor.
    data->position = position;
    return addMarker(QJCreateNode(data.get()));
}

void QJPointTextLayer::updateRenderMatrix(const Matrixf& parentMatrix) {
    QJPointMarkerLayer::updateRenderMatrix(parentMatrix);
    if (nodeCover_) {
        updateNodesCoverStatus();
    } else {
        // Needed on each update, so that markers hidden by an earlier cover pass return once
        // `nodeCover_` is off.
        uncoverAll();
    }
}

void QJPointTextLayer::uncoverAll() {
    for (QJNode* child : getChildren()) {
        if (auto* marker = dynamic_cast<QJBillboardNode*>(child)) marker->setCovered(false);
    }
}
