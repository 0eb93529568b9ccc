#pragma once

#include <string>

#include "database/data/areas/QJPlane.h"

/// A room or shop, extruded upwards from its outline. The first half of the vertices is the roof, the second the base.
class QJModel : public QJPlane {
public:
    QJModel() : QJPlane(QJ_DATA_MODEL) {}

    /// Runs the three steps below. False for an empty outline or too many points.
    bool triangulateProcess();
    /// Builds the roof triangles and both halves of the vertices; `vertexCount` then counts one half. Holes of fewer
    /// than three distinct points are dropped.
    bool vertexPreProcess();
    void assembleFrameLine();
    /// Builds the walls; `vertexCount` then counts all vertices.
    void assembleModel();
    /// Writes the wall of the ring of `count` points from vertex `start` into `wall`, six indices for each point.
    /// Belongs between `vertexPreProcess` and the end of `assembleModel`.
    void assemblePolygon(IndexList& wall, int start, unsigned count) const;

    void calcBoundingBox() override { growBoxOverVertices(); }

    /// Equal to `outlineCount`.
    int outlinePointCount = 0;
    std::string fid;
    int eid = kNoId;
    std::string name;
    std::string ename;
    int type = kNoBusinessType;
    /// In map units. 0 gives a flat model, a negative one the default height.
    float height = kNoHeight;
    /// In scene units.
    float extrudeHeight = 0;
    float minLevel = FLT_MAX;
    float maxLevel = -FLT_MAX;
    /// One closed loop around the roof's outline; holes get none.
    std::vector<IndexList> frameLines;
    /// One triangle list for each ring, the outline's first.
    std::vector<IndexList> walls;
};
