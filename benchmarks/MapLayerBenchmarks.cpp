/*
 * Times two jobs on one floor, each with 1000 and with 10000 items: looking up the centre of each
 * room by its ID, and adding polygon marks and deleting them again. The map is built before the
 * timed loop in both. The targets compare the two sizes, so they judge how the cost grows and not
 * how high it is.
 */
#include <benchmark/benchmark.h>

#include "Ratios.h"
#include "database/QJDataBaseComplier.h"
#include "features/polygons/QJPolygonMarkLayer.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

/// What listing a floor's rooms asks of the database.
void roomCentres(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    MapBuilder map;
    for (int eid = 0; eid < count; ++eid) map.floor(1).label(eid, Vec2d(eid, 0), "Room");
    QJDataBaseComplier database;
    database.init(blockOf(map.bytes()));

    for ([[maybe_unused]] auto iteration : state) {
        Vec2d centre;
        for (int eid = 0; eid < count; ++eid) {
            // Returns at once, which also leaves the inner loop: a pass cut short by a failed
            // lookup would otherwise look like a fast one.
            if (!database.queryModelCenterCoordByEID(1, eid, centre)) return state.SkipWithError("No centre.");
        }
    }
}
BENCHMARK(roomCentres)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void addAndRemovePolygonMarks(benchmark::State& state) {
    MapBuilder map;
    map.floor(1).extent(1, rectangle(0, 0, 100, 100));
    const HeadlessView view(loadScene(map));
    QJPolygonMarkLayer& marks = *view.getSceneNode()->getLayerGroupNodeByDataID(1)->createPolygonMarkLayer();

    for ([[maybe_unused]] auto iteration : state) {
        for (int i = 0; i < state.range(0); ++i) marks.addPolygonMarkNodeByMapCoords(1.0f, Vec2d(50, 50), 16);
        // A copy, so that the loop below does not walk the layer's own list while `deleteNode`
        // takes nodes out of it.
        const std::vector<QJNode*> oldestFirst = marks.getChildren();
        for (QJNode* mark : oldestFirst) marks.deleteNode(mark);
    }
}
BENCHMARK(addAndRemovePolygonMarks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

const RatioTarget kListGrowth("centres of all rooms, 10x the rooms", "roomCentres/10000", "roomCentres/1000", 15);
const RatioTarget kMarkGrowth("adding and removing polygon marks, 10x the marks", "addAndRemovePolygonMarks/10000",
                              "addAndRemovePolygonMarks/1000", 15);

}  // namespace
