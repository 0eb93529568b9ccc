/*
 * Turns an outline with holes into an extruded solid: first the roof triangles and doubled
 * vertices, then the frame line, then one wall list for each ring. The steps share `vertexCount`,
 * which counts one half of the vertices from the end of the first step to the end of the last, so
 * their order is fixed.
 */
#include "database/data/areas/QJModel.h"

#include <numeric>

#include "foundation/triangulation/Triangulate.h"

namespace {

/// In scene units.
constexpr float kDefaultExtrudeHeight = 4000;
constexpr size_t kFewestHolePoints = 3;
constexpr size_t kWallIndicesPerEdge = 6;

}  // namespace

bool QJModel::triangulateProcess() {
    if (!vertexPreProcess()) return false;
    assembleFrameLine();
    assembleModel();
    return true;
}

bool QJModel::vertexPreProcess() {
    // The triangulator numbers every ring it is given, so the short ones must go first.
    for (Ring& hole : holes) delReduplicatePoint(hole);
    dropHolesShorterThan(kFewestHolePoints);

    extrudeHeight = height < 0 ? kDefaultExtrudeHeight : height * kSceneUnitsPerMapUnit;
    if (!triangulateSolid(extrudeHeight, 0)) return false;
    outlinePointCount = outlineCount;
    // Halved because the walls use it as the distance from a roof vertex to the base vertex below
    // it.
    vertexCount /= 2;
    return true;
}

void QJModel::assembleFrameLine() {
    if (outlinePointCount <= 0) return;
    // The extra last entry stays 0 and closes the loop: four points give 0, 1, 2, 3, 0.
    IndexList& loop = frameLines.emplace_back(outlinePointCount + 1, uint16_t{0});
    std::iota(loop.begin(), loop.end() - 1, uint16_t{0});
}

void QJModel::assembleModel() {
    if (outlinePointCount <= 0) return;
    walls.resize(holes.size() + 1);
    int start = 0;
    for (size_t ring = 0; ring < walls.size(); ++ring) {
        const int count = ring == 0 ? outlinePointCount : static_cast<int>(holes[ring - 1].size());
        assemblePolygon(walls[ring], start, count);
        start += count;
    }
    vertexCount = static_cast<int>(vertices.size());
}

void QJModel::assemblePolygon(IndexList& wall, int start, unsigned count) const {
    wall.resize(kWallIndicesPerEdge * count);
    auto out = wall.begin();
    for (unsigned edge = 0; edge < count; ++edge) {
        const unsigned from = start + edge;
        const unsigned to = start + (edge + 1) % count;
        const unsigned belowFrom = vertexCount + from;
        const unsigned belowTo = vertexCount + to;
        // Two triangles for each edge. With four points from vertex 0 and a `vertexCount` of 4,
        // edge 3 wraps round and gives 3, 7, 0 and 0, 7, 4.
        for (const unsigned index : {from, belowFrom, to, to, belowFrom, belowTo})
            *out++ = static_cast<uint16_t>(index);
    }
}
