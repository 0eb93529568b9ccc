// A zone file, whose zones then divide the floors of a small map for route planning.

#include "database/MapFormat.h"
#include "mutation/Mutators.h"
#include "navigation/loader/QJNaviDataLoader.h"
#include "support/Journeys.h"
#include "support/SmallMap.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    static const std::string mapPath = folder.write("small.map", smallMap(kPackedDataVersion, 2));

    NaviZoneMap zones;
    if (!QJLoadNaviZones(folder.write("zones.json", fileOf(data, size)).c_str(), zones)) return 0;

    NaviGraphMap graphs;
    QJLoadNaviGraph(mapPath.c_str(), graphs);
    for (const auto& [gid, graph] : graphs) graph->zones = std::move(zones[gid]);
    travel(graphs);
    return 0;
}
