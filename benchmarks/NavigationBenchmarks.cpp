/*
 * Times route planning on floors of rooms: one search over a floor's graph, the same search done
 * by Boost, a whole query through the controller, and the opening of a map file. `buildFloors`
 * makes the floors for all of them, and `loadFloors` passes them through a file to get graphs.
 * Boost's search is the yardstick for two targets, so it runs on an equal graph between the same
 * two doors, and its result is checked against the engine's. The other two targets look at growth,
 * with more floors and with more rooms.
 */
#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include "Ratios.h"
#include "navigation/loader/QJNaviDataLoader.h"
#include "navigation/route/QJNaviController.h"
#include "support/MapBuilder.h"
#include "support/TempFolder.h"

namespace {

constexpr int kRooms = 2000;
constexpr int kElevator = 1;
constexpr int kRoomsPerZone = 200;

/// Floors of rooms on a grid of corridors, joined by an elevator. A third of the rooms may not be passed through.
void buildFloors(MapBuilder& map, int rooms, int floorCount) {
    // Has to be complete before the first floor is built, since the elevator on each floor is
    // given the whole list.
    std::vector<int> floorIds;
    for (int id = 1; id <= floorCount; ++id) floorIds.push_back(id);
    for (const int id : floorIds) {
        FloorBuilder& floor = map.floor(id).roomGrid(rooms);
        floor.nodeAt({2, 2}).lift(kElevator, 1, floorIds);
        // For 2000 rooms this marks indices 0, 3, 6 and so on up to 1998, which makes 667 rooms.
        for (int i = 0; i < rooms; i += 3) floor.biz.mutable_modellayer(i)->set_pass(1);
    }
}

NaviGraphMap loadFloors(int floorCount) {
    MapBuilder map(kPackedDataVersion, kFarOrigin);
    buildFloors(map, kRooms, floorCount);
    const TempFolder folder;
    NaviGraphMap graphs;
    // The path is a temporary string, which lives until the call has returned. The folder goes
    // away at the end of this function, so the graphs must not need the file later.
    QJLoadNaviGraph(folder.write("rooms.map", map.bytes()).c_str(), graphs);
    return graphs;
}

/// One floor, and the doors of its first and its last room.
struct FarApart {
    // Has to stay the first member, because members are initialised in the order of declaration
    // and the others point into the graph. Holding the reference also keeps the graph alive once
    // the map that `loadFloors` returned is gone.
    NaviGraphRef graph = loadFloors(1).at(1);
    QJNaviDijkstra search{graph.get()};
    const QJNaviNode* start = graph->obstructModels.front()->doorNodes.front();
    const QJNaviNode* end = graph->obstructModels.back()->doorNodes.front();
};

void routeSearch(benchmark::State& state) {
    FarApart floor;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(floor.search.routeCalculate(floor.start, floor.end, QJRouteRoadCalcMode::kLength));
    }
}
BENCHMARK(routeSearch)->Unit(benchmark::kMicrosecond);

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, double>>;

/// An exception is Boost's way to end a search.
struct StopAt : boost::default_dijkstra_visitor {
    struct Reached {};

    // Dijkstra examines a vertex when it comes off the queue, and by then its distance is final.
    // Stopping here therefore gives the same distance as a full search.
    void examine_vertex(size_t vertex, const BoostGraph&) const {
        if (vertex == target) throw Reached();
    }

    size_t target = 0;
};

void routeSearchBoost(benchmark::State& state) {
    FarApart floor;
    // Boost numbers its vertices from 0, so node IDs are turned into positions among the nodes.
    // The ID must be in the map, since the result is dereferenced unchecked.
    const auto indexOf = [&](int nodeId) { return static_cast<size_t>(*floor.graph->nodeMap.find(nodeId)); };
    BoostGraph graph(floor.graph->nodes.size());
    for (const NaviNodeRef& node : floor.graph->nodes) {
        for (const NaviLink& link : *floor.graph->adjList.find(node->getId())) {
            // Each link becomes one directed edge. A way back exists only if the other node lists
            // it too.
            boost::add_edge(indexOf(node->getId()), indexOf(link.nodeId), link.cost, graph);
        }
    }

    StopAt stop;
    // Set before the search, because Boost takes its visitor by value and would not see a later
    // change.
    stop.target = indexOf(floor.end->getId());
    std::vector<double> distances(floor.graph->nodes.size());
    std::vector<size_t> predecessors(distances.size());
    for ([[maybe_unused]] auto iteration : state) {
        try {
            boost::dijkstra_shortest_paths(
                graph, indexOf(floor.start->getId()),
                boost::predecessor_map(predecessors.data()).distance_map(distances.data()).visitor(stop));
        } catch (const StopAt::Reached&) {
            // Makes the compiler treat the arrays as read, so that it cannot drop the writes to
            // them.
            benchmark::ClobberMemory();
        }
    }

    // Runs the engine's search once, outside the timing, so that `end->distance` holds its result.
    // The two have to agree to within 1e-6, or the comparison of their times would mean nothing.
    floor.search.routeCalculate(floor.start, floor.end, QJRouteRoadCalcMode::kLength);
    if (std::abs(distances[stop.target] - floor.end->distance) > 1e-6) state.SkipWithError("The searches disagree.");
}
BENCHMARK(routeSearchBoost)->Unit(benchmark::kMicrosecond);

/// From inside the first room to inside the last, on the first of that many floors.
void routeQuery(benchmark::State& state) {
    QJNaviController controller(loadFloors(static_cast<int>(state.range(0))));
    // Queries take map coordinates, so the origin given to the builder is added here. The zones
    // further down go through the builder and do without it.
    const Vec2d from = kFarOrigin + FloorBuilder::gridRoomCentre(kRooms, 1) + Vec2d(1, 1);
    const Vec2d to = kFarOrigin + FloorBuilder::gridRoomCentre(kRooms, kRooms) + Vec2d(1, 1);
    for ([[maybe_unused]] auto iteration : state) {
        // Both ends are on floor 1, so further floors add nothing to the route itself.
        if (controller.routeCalculate(1, from, 1, to, QJRouteSetting()) != QJRouteCalcType::kSuccess) {
            state.SkipWithError("There is no route.");
        }
    }
}
BENCHMARK(routeQuery)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

/// Reads the file and builds the planner. The number of zones grows with the floor.
void routePlannerOpen(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    MapBuilder map(kPackedDataVersion, kFarOrigin);
    buildFloors(map, rooms, 1);
    // One zone for each 200 rooms: 2000 rooms give IDs 1, 201 and so on up to 1801, which makes 10
    // zones, and 20000 rooms give 100.
    for (int eid = 1; eid <= rooms; eid += kRoomsPerZone) {
        const Vec2d centre = FloorBuilder::gridRoomCentre(rooms, eid);
        map.floor(1).zone(eid, rectangle(centre.x() - 4.5, centre.y() - 6, centre.x() + 24.5, centre.y() + 14));
    }
    const TempFolder folder;
    const std::string path = folder.write("rooms.map", map.bytes());

    for ([[maybe_unused]] auto iteration : state) {
        NaviGraphMap graphs;
        QJLoadNaviGraph(path.c_str(), graphs);
        const QJNaviController controller(graphs);
        if (graphs.empty()) state.SkipWithError("The map did not load.");
    }
}
BENCHMARK(routePlannerOpen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A limit of 1 means no slower than Boost.
const RatioTarget kSearch("route search against Boost's", "routeSearch", "routeSearchBoost", 1);
const RatioTarget kQuery("whole route query against Boost's search", "routeQuery/1", "routeSearchBoost", 5);
// Nine floors that the route does not touch may add at most a fifth to the time.
const RatioTarget kIdleFloors("route query, nine more floors", "routeQuery/10", "routeQuery/1", 1.2);
const RatioTarget kOpenGrowth("opening the route planner, 10x the rooms", "routePlannerOpen/20000",
                              "routePlannerOpen/2000", 15);

}  // namespace
