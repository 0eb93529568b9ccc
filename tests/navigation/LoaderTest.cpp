/*
 * Loads maps made in memory, in the WKT and the packed format, and checks which graphs, rooms,
 * regions, doors and zones come out. Most tests fill a MapBuilder, change single elements of a
 * floor, and only then call loadGraphs, since later changes would not reach the result. The others
 * write files to a TempFolder to check return values and zone files in JSON, or run loads of both
 * formats on two threads at once.
 */
#include <climits>
#include <functional>
#include <future>

#include "NaviFixtures.h"
#include "navigation/loader/QJNaviDataLoader.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Two of everything, so that a test can damage the first of each.
FloorBuilder& buildFloor(MapBuilder& map) {
    FloorBuilder& floor = map.floor(4);
    floor.extent(1, rectangle(0, 0, 40, 20), {rectangle(30, 15, 32, 17)});
    floor.extent(2, rectangle(50, 0, 60, 20));
    floor.room(7, rectangle(2, 8, 12, 14), {rectangle(3, 9, 4, 10)}).pass(kEnterOnly).labelled();
    floor.room(8, rectangle(14, 8, 20, 14)).pass(kImpassable).labelled();
    // The walk makes nodes 1 to 3 and roads 1 and 2, which the doors below and the tests refer to
    // by id.
    floor.walk({{7, 8}, {7, 5}, {30, 5}});
    floor.door(7, 1, kWayOut);
    floor.door(7, 2, kWayIn);
    floor.zone(5, rectangle(0, 0, 10, 20), 258);
    floor.zone(6, rectangle(20, 0, 40, 20));
    return floor;
}

TEST(NaviLoader, ReadsBothFormats) {
    for (const int version : {kWktDataVersion, kPackedDataVersion}) {
        SCOPED_TRACE(version);
        const bool packed = version == kPackedDataVersion;
        MapBuilder map(version, kFarOrigin);
        FloorBuilder& floor = buildFloor(map);
        floor.nodeAt({30, 5}).lift(kElevator, 9, {4, 5}).liftEntry(2).entranceType(3);
        // The stored length wins over the geometry: the ends are only about 23.2 apart, yet 77
        // must come back. The backward direction leaves start and end unswapped.
        floor.road(3, 1).entry(kBackwardOnly).rank(2).length(77);
        floor.room(9, rectangle(22, 8, 26, 14));

        const NaviGraphRef graph = loadGraphs(map).at(4);
        EXPECT_TRUE(samePoints(pointsOf(graph->nodes), {map.at(7, 8), map.at(7, 5), map.at(30, 5)}));
        const QJNaviNode& lift = *graph->nodes[2];
        EXPECT_EQ(lift.getNodeType(), QJNaviNodeType::kLift);
        EXPECT_EQ(lift.getLiftEntry(), QJNaviLiftEntry::kDownOnly);
        EXPECT_EQ(lift.getEntranceType(), QJEntranceNodeType::kBoth);
        EXPECT_THAT(lift.getLiftFloors(), ElementsAre(4, 5));
        EXPECT_THAT(lift.getSegLinks(), ElementsAre(2, 3));

        const QJNaviRoad& road = *graph->roads.back();
        EXPECT_TRUE(samePoints({road.getStartPoint(), road.getEndPoint()}, {map.at(30, 5), map.at(7, 8)}));
        EXPECT_EQ(road.getLength(), 77);
        EXPECT_EQ(road.getRank(), 2);
        EXPECT_EQ(road.getEntry(), NaviSegEntry::kBackward);

        EXPECT_THAT(graph->obstructModels, SizeIs(packed ? 3 : 2)) << "format 1 drops a room without a label";
        const QJNaviObstruct& room = *graph->obstructModels[0];
        EXPECT_EQ(room.fid, "4-7");
        EXPECT_EQ(room.getPass(), QJNaviPass::kEnterOnly);
        EXPECT_EQ(room.labelPoint, map.at(7, 11));
        EXPECT_THAT(room.polygon, SizeIs(4));
        // Format 1 delivers a room without its holes, while an extent keeps its hole in both
        // formats.
        EXPECT_THAT(room.holes, SizeIs(packed ? 1 : 0));
        EXPECT_THAT(idsOf(room.doorNodes), ElementsAre(1, 2));
        EXPECT_THAT(room.doorEntryTypes, ElementsAre(QJEntranceNodeType::kExit, QJEntranceNodeType::kEntrance));

        const QJNaviObstruct& extent = *graph->obstructExtents[0];
        // Packed extents keep the repeated closing corner. Room and zone rings come without it in
        // either format.
        EXPECT_THAT(extent.polygon, SizeIs(packed ? 5 : 4));
        EXPECT_THAT(extent.holes, SizeIs(1));
        EXPECT_EQ(extent.box.xMax() - extent.box.xMin(), 40);

        EXPECT_EQ(graph->zones[0]->groupId, 4);
        EXPECT_EQ(graph->zones[0]->getPass(), QJNaviPass::kImpassable);
        EXPECT_THAT(graph->zones[0]->polygon, SizeIs(4));
        EXPECT_THAT(graph->getVertexLen(), IsEmpty());
    }
}

TEST(NaviLoader, ADamagedElementIsAllThatIsLost) {
    using Floor = FloorBuilder;
    // The order must match the sizes listed in expected below, because a kind serves as the index
    // there. kNothing lies past the end, so it must be tested for before indexing.
    enum Kind { kNode, kRoad, kZone, kRoom, kExtent, kDoor, kNothing };
    // Index 2 is node 3. It is no door, so the door count holds, but it ends road 2, which must
    // still load without it.
    const auto node = [](Floor& floor) { return floor.navi.mutable_navinodes(2); };
    const auto road = [](Floor& floor) { return floor.navi.mutable_navisegments(0); };
    const auto zone = [](Floor& floor) { return floor.navi.mutable_navizones(0); };
    // Room 8 is damaged, not room 7, because the doors are counted on obstructModels[0].
    const auto room = [](Floor& floor) { return floor.geo.mutable_modellayer(1); };
    const auto extent = [](Floor& floor) { return floor.geo.mutable_extentlayer(0); };
    const auto doors = [](Floor& floor) { return floor.navi.mutable_navimodels(0); };
    // Each case names the one count that drops by one. Giving the first zone id 6 duplicates the
    // second, and one of them goes. A door list with one entry type too few loses one door, not
    // the room. In format 2, missing node types, biz models or label points cost nothing.
    const struct {
        int version;
        Kind lost;
        std::function<void(Floor&)> damage;
    } cases[] = {
        {1, kNode, [&](Floor& f) { node(f)->set_geo("POINT ("); }},
        {1, kRoad, [&](Floor& f) { road(f)->set_geo("LINESTRING EMPTY"); }},
        {1, kZone, [&](Floor& f) { zone(f)->set_geo("POLYGON ((0 0, 1 0, 1 1, 0 0))"); }},
        {1, kRoom, [&](Floor& f) { room(f)->clear_geo(); }},
        {1, kRoom, [&](Floor& f) { f.geo.mutable_labellayer(1)->set_geo("POINT EMPTY"); }},
        {1, kExtent, [&](Floor& f) { extent(f)->set_geo("MULTIPOLYGON EMPTY"); }},
        {2, kNode, [&](Floor& f) { node(f)->mutable_pts()->RemoveLast(); }},
        {2, kNode, [&](Floor& f) { node(f)->set_nodeid(-3); }},
        {2, kRoad, [&](Floor& f) { road(f)->clear_idxs(); }},
        {2, kRoad, [&](Floor& f) { road(f)->mutable_pts()->RemoveLast(); }},
        {2, kRoad, [&](Floor& f) { road(f)->set_pts(1, NAN); }},
        {2, kRoad, [&](Floor& f) { road(f)->set_segmentid(-1); }},
        {2, kRoad, [&](Floor& f) { road(f)->set_enode(-1); }},
        {2, kZone, [&](Floor& f) { zone(f)->clear_idxs(); }},
        {2, kZone, [&](Floor& f) { zone(f)->set_idxs(0, 7); }},
        {2, kZone, [&](Floor& f) { zone(f)->set_id(-1); }},
        {2, kZone, [&](Floor& f) { zone(f)->set_id(INT_MIN); }},
        {2, kZone, [&](Floor& f) { zone(f)->set_id(6); }},
        {2, kRoom, [&](Floor& f) { room(f)->mutable_idxs(0)->set_idxs(0, 400); }},
        {2, kRoom, [&](Floor& f) { room(f)->mutable_idxs(0)->clear_idxs(); }},
        {2, kExtent, [&](Floor& f) { extent(f)->mutable_idxs(0)->set_idxs(1, 4); }},
        {2, kDoor, [&](Floor& f) { doors(f)->set_doorids(0, 99); }},
        {2, kDoor, [&](Floor& f) { doors(f)->mutable_entrytypes()->RemoveLast(); }},
        {2, kNothing, [&](Floor& f) { doors(f)->clear_nodetypes(); }},
        {2, kNothing, [&](Floor& f) { f.biz.clear_modellayer(); }},
        {2, kNothing, [&](Floor& f) { f.geo.mutable_labellayer(1)->clear_pts(); }},
    };
    for (const auto& each : cases) {
        MapBuilder map(each.version);
        each.damage(buildFloor(map));
        const NaviGraphRef graph = loadGraphs(map).at(4);

        std::vector<size_t> expected{3, 2, 2, 2, 2, 2};
        if (each.lost != kNothing) --expected[each.lost];
        EXPECT_THAT(expected, ElementsAre(graph->nodes.size(), graph->roads.size(), graph->zones.size(),
                                          graph->obstructModels.size(), graph->obstructExtents.size(),
                                          graph->obstructModels[0]->doorNodes.size()))
            << "case " << &each - cases;
    }
}

TEST(NaviLoader, EscalatorFlightsShareTheirFloorLists) {
    MapBuilder map;
    for (const int id : {1, 2}) map.floor(id).walk({{0, 0}, {5, 0}});
    // 105 and 5 count as one escalator across both floors, so each node gets the two lists joined,
    // with floor 2 kept twice. The elevator also numbered 5 stays apart, because its type differs.
    map.floor(1).nodeAt({0, 0}).lift(kEscalator, 105, {1, 2});
    map.floor(2).nodeAt({0, 0}).lift(kEscalator, 5, {2, 3});
    map.floor(2).nodeAt({5, 0}).lift(kElevator, 5, {7});

    const NaviGraphMap graphs = loadGraphs(map);
    EXPECT_THAT(graphs.at(1)->nodes[0]->getLiftFloors(), ElementsAre(1, 2, 2, 3));
    EXPECT_THAT(graphs.at(2)->nodes[0]->getLiftFloors(), ElementsAre(1, 2, 2, 3));
    EXPECT_THAT(graphs.at(2)->nodes[1]->getLiftFloors(), ElementsAre(7));
}

TEST(NaviLoader, FilesAndFloorsWithoutANetwork) {
    MapBuilder map;
    // floor is read again at the end, after floors 5 and 6 were added, so the builder must keep
    // its floors in place.
    const FloorBuilder& floor = buildFloor(map);
    map.floor(5).node(1, {0, 0});
    map.floor(6).walk({{0, 0}, {5, 0}});
    map.floor(6).zone(1, rectangle(0, 0, 9, 9));
    const TempFolder folder;

    NaviGraphMap graphs;
    NaviZoneMap zones;
    EXPECT_FALSE(QJLoadNaviGraph(nullptr, graphs));
    EXPECT_FALSE(QJLoadNaviGraph(folder.path("missing.map").c_str(), graphs));
    // True does not promise any graph: a readable file with other content yields none, so callers
    // must look at the map as well.
    EXPECT_TRUE(QJLoadNaviGraph(folder.write("text.map", "no map").c_str(), graphs));
    EXPECT_THAT(graphs, IsEmpty());

    ASSERT_TRUE(QJLoadNaviDatas(folder.write("a.map", map.bytes()).c_str(), graphs, zones));
    // Floor 5 has a node but no road, and gets no graph.
    EXPECT_THAT(graphs, ElementsAre(testing::Key(4), testing::Key(6)));
    EXPECT_THAT(idsOf(zones.at(4)), ElementsAre(5, 6));
    EXPECT_THAT(graphs.at(6)->zones, IsEmpty()) << "a floor with neither rooms nor regions takes no zones";
    EXPECT_THAT(zones.at(6), SizeIs(1));

    std::vector<QJNaviModel> models;
    QJNaviDataLoader::loadQJNaviModels(&floor.navi, models);
    // The two doors of room 7 end up in one model, and room 8, which has no doors, gets none.
    EXPECT_THAT(models, ElementsAre(testing::FieldsAre(7, ElementsAre(1, 2))));
    EXPECT_EQ(queryLabelGeo(&floor.geo, 8), &floor.geo.labellayer(1));
}

TEST(NaviLoader, MapsOfBothFormatsLoadAtTheSameTime) {
    // Each call builds its own map, so the two threads share only what the loader itself keeps
    // between loads. A bool lets the other thread pass a failure back through the future.
    const auto loadsWhole = [](int version) {
        MapBuilder map(version);
        const FloorBuilder& floor = map.floor(1).roomGrid(100);
        for (int round = 0; round < 20; ++round) {
            NaviGraphMap graphs = loadGraphs(map);
            if (!graphs[1] || static_cast<int>(graphs[1]->roads.size()) != floor.navi.navisegments_size()) return false;
        }
        return true;
    };
    // std::launch::async forces a second thread. The default policy may put the work off until
    // get, and the loads would then run one after the other.
    std::future<bool> other = std::async(std::launch::async, loadsWhole, kWktDataVersion);
    EXPECT_TRUE(loadsWhole(kPackedDataVersion));
    EXPECT_TRUE(other.get());
}

TEST(NaviLoader, ZoneFiles) {
    const TempFolder folder;
    const std::string path = folder.write("zones.json", R"({"NaviZones": [
        {"groupID": 1, "zones": [{"id": 9, "type": 0, "coords": []}]},
        {"groupID": 1, "zones": [{"id": 10, "type": 257, "coords": [0, 0, 40, 30, 5]},
                                 {"id": 11, "coords": [0, 0]},
                                 {"id": "12", "type": 0, "coords": [0, 0]},
                                 {"id": 13, "type": 0, "coords": [0, null]}, 14]},
        {"groupID": 1, "zones": []}, {"groupID": 2}, {"zones": [{"id": 15, "type": 0, "coords": []}]}, null],
        "other": []})");

    NaviZoneMap zones;
    // The result depends on whether zones holds anything after the call, not on whether this call
    // added something: the same empty array gives true further down.
    EXPECT_FALSE(QJLoadNaviZones(path.c_str(), zones, "other"));
    ASSERT_TRUE(QJLoadNaviZones(path.c_str(), zones));
    ASSERT_THAT(zones, SizeIs(1));
    // Only zone 10 has an integer id, a type and usable coordinates. Its broken neighbours do not
    // take it along, and the later empty entry for group 1 does not remove it.
    ASSERT_THAT(idsOf(zones[1]), ElementsAre(10));
    EXPECT_EQ(zones[1][0]->getPass(), QJNaviPass::kEnterOnly);
    // Coordinates are read in pairs, so the fifth number, 5, has no partner and is ignored.
    EXPECT_TRUE(samePoints(zones[1][0]->polygon, {{0, 0}, {40, 30}}));

    EXPECT_TRUE(QJLoadNaviZones(path.c_str(), zones, "other")) << "the map has entries from before";
    // An absent key fails even though zones still holds entries, unlike a key with an empty array.
    EXPECT_FALSE(QJLoadNaviZones(path.c_str(), zones, "absent"));
    EXPECT_FALSE(QJLoadNaviZones(folder.write("cut.json", R"({"navizones": [)").c_str(), zones));
    EXPECT_FALSE(QJLoadNaviZones("", zones));
}

}  // namespace
