#pragma once

#include <vector>

#include "database/data/areas/QJPolygonMark.h"
#include "features/polygons/QJFlatShapeNode.h"

using QJPolygonMarkOffsetMode = QJPolygonOffsetMode;

/// An area that the host lays onto a floor: a fill and, once it has been given a line width, a band around it.
class QJPolygonMarkNode : public QJFlatShapeNode<QJPlaneNode, QJPolygonMark> {
public:
    explicit QJPolygonMarkNode(QJData* data) : QJFlatShapeNode(data, QJ_NODE_POLYGON_MARK) {}

    /// Both concern the fill only, and set the base for fading.
    void setColor(const Vec4f& color) override;
    void setAlpha(float opacity) override;

    /// The band's width in screen points at the view's fit scale; it grows and shrinks with the map. 0 removes the
    /// band. Ignored without a view.
    void setLineWidth(float pixels);
    /// In scene units.
    [[nodiscard]] float getLineWidth() const { return lineWidth_; }
    void setLineColor(Vec4f color) { lineColor_ = color; }
    [[nodiscard]] const Vec4f& getLineColor() const { return lineColor_; }

    /// A closed triangle strip, in pairs of an outline point and the mitred corner outside it. Empty without a band.
    [[nodiscard]] const std::vector<Vec3f>& getBandVertices() const { return bandVertices_; }
    /// Set by every change of the band, until the renderer has uploaded it.
    [[nodiscard]] bool isBandChanged() const { return bandChanged_; }
    void clearBandChanged() { bandChanged_ = false; }

private:
    std::vector<Vec3f> bandVertices_;
    bool bandChanged_ = false;
    float lineWidth_ = 100;
    Vec4f lineColor_{1, 1, 0, 0.1f};
};
