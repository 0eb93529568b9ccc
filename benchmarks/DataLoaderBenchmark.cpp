/*
 * Times the loading of a map file of rooms against two yardsticks: the same load with a tenth of
 * the rooms, and a bare parse of the same protobuf messages. Both sides take their bytes from
 * `mapOfRooms`, so for equal counts they work on the same map. A third benchmark adds children to
 * a group and takes them out again. The targets at the end find the benchmarks by name and
 * argument, so a change to either has to be made in both places.
 */
#include <benchmark/benchmark.h>

#include "Ratios.h"
#include "database/data/QJLayer.h"
#include "database/data/areas/QJPolygonMark.h"
#include "database/loaders/QJDataLoader.h"
#include "support/MapBuilder.h"
#include "support/TempFolder.h"

namespace {

std::string mapOfRooms(int count) {
    MapBuilder map(kPackedDataVersion, kFarOrigin);
    // Without the roads, which only add parsing and would flatter the comparison with the parser.
    map.floor(1).roomGrid(count).navi.Clear();
    return map.bytes();
}

void dataLoad(benchmark::State& state) {
    const TempFolder folder;
    const std::string path = folder.write("rooms.map", mapOfRooms(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto iteration : state) {
        // The reference goes out of scope within the iteration, so its destructor is timed too.
        const QJDataRef<> scene(QJLoadData(path.c_str()));
        if (!scene) state.SkipWithError("The map did not load.");
    }
}
BENCHMARK(dataLoad)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void parseMessagesOnly(benchmark::State& state) {
    const std::string bytes = mapOfRooms(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        // The messages are new in each iteration, so that building and destroying them counts as
        // part of parsing. The bytes are already in memory; reading a file counts towards
        // `dataLoad` alone.
        protobuf::Map container;
        protobuf::Scene scene;
        protobuf::FloorGeo geo;
        protobuf::FloorBiz biz;
        container.ParseFromString(bytes);
        for (const auto& buffer : container.buffers()) {
            if (buffer.btype() == kSceneBuffer) scene.ParseFromString(buffer.data());
            if (buffer.btype() == kFloorGeoBuffer) geo.ParseFromString(buffer.data());
            if (buffer.btype() == kFloorBizBuffer) biz.ParseFromString(buffer.data());
        }
    }
}
BENCHMARK(parseMessagesOnly)->Arg(20000)->Unit(benchmark::kMillisecond);

void addAndRemoveData(benchmark::State& state) {
    std::vector<QJPolygonMark> marks(state.range(0));
    for (QJPolygonMark& mark : marks) {
        mark.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mark.triangulateProcess();
    }
    for ([[maybe_unused]] auto iteration : state) {
        QJPolygonMarkGroup layer;
        for (QJPolygonMark& mark : marks) layer.addData(&mark);
        // Follows the order of adding, so each removal takes the mark that has been in the group
        // longest.
        for (QJPolygonMark& mark : marks) layer.removeData(&mark);
    }
}
BENCHMARK(addAndRemoveData)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Linear growth gives a ratio of about 10 and quadratic growth one of about 100, so 15 tells them
// apart.
const RatioTarget kLoadGrowth("dataLoad, 10x the rooms", "dataLoad/20000", "dataLoad/2000", 15);
const RatioTarget kLoadOverhead("dataLoad against parsing alone", "dataLoad/20000", "parseMessagesOnly/20000", 8);
const RatioTarget kGroupGrowth("addData and removeData, 10x the children", "addAndRemoveData/10000",
                               "addAndRemoveData/1000", 15);

}  // namespace
