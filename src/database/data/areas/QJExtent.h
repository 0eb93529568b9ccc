#pragma once

#include "database/data/areas/QJPlane.h"

/// A floor slab, hanging below its outline. The first half of the vertices and of the triangles is the top, the second
/// the bottom.
class QJExtent : public QJPlane {
public:
    /// In scene units.
    static constexpr float kThickness = 500;

    QJExtent() : QJPlane(QJ_DATA_EXTENT) {}

    /// False for an empty outline or too many points. Empty holes are dropped.
    bool triangulateProcess();

    void calcBoundingBox() override { growBoxOverVertices(); }

    int eid = kNoId;
    /// One closed triangle strip for each ring, the outline's first, in pairs of top and bottom vertex.
    std::vector<IndexList> sideStrips;

private:
    void appendBottomFace();
    void assembleSideStrips();
};
