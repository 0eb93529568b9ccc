#pragma once

#include <string>
#include <vector>

#include "features/markers/QJPointMarkerLayer.h"

class QJText;

/// A layer of text markers.
///
/// Each add operation gives the new child's index, or `kNoMarker` without a text or a line, or when the floor cannot
/// convert the map coordinate.
class QJPointTextLayer : public QJPointMarkerLayer {
public:
    explicit QJPointTextLayer(QJData* data) : QJPointMarkerLayer(data, QJ_NODE_POINT_TEXT_LAYER) {}

    int addPointTextNodeByMapCoord(const char* text, const Vec2d& mapCoord);
    int addPointTextNodeByMapCoord(const std::vector<std::string>& lines, const Vec2d& mapCoord);
    int addPointTextNodeByLayerCoord(const char* text, const Vec3f& layerCoord);

    /// Whether each update of the render matrix ends with the layer's cover pass, or else shows all markers.
    [[nodiscard]] bool getNodeCover() const { return nodeCover_; }
    void setNodeCover(bool cover) { nodeCover_ = cover; }

    using QJPointMarkerLayer::updateRenderMatrix;
    void updateRenderMatrix(const Matrixf& parentMatrix) override;

private:
    int addText(const QJDataRef<QJText>& text, const Vec3f& position);
    void uncoverAll();

    bool nodeCover_ = false;
};
