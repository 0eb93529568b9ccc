/*
 * Plans routes over small made-up buildings and checks the codes, the floors passed and the points
 * of each leg. A fixture collects floors and lifts in a map and loads them into a controller on
 * first use, so a test has to finish its map before it first touches the controller. Each query
 * goes through that one controller, whose results the helpers then read, and the route setting
 * also carries over from query to query. The last tests run long mixed histories against fresh
 * controllers, and the same building in two data formats and at two origins.
 */
#include <optional>
#include <random>

#include "NaviFixtures.h"
#include "navigation/route/QJNaviController.h"
#include "navigation/snapping/QJNaviConstraint.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Priority = QJRouteCrossGroupPriority;

namespace {

/// Floors that are 100 by 40, each with a corridor along y = 10 that has a node every 10.
class Controller : public testing::Test {
protected:
    // `gapAfterX` leaves out the road that starts there and so splits the floor: 40 drops the road
    // from 40 to 50 and leaves 0 to 40 and 50 to 90 unconnected. The default of -1 matches no
    // road.
    FloorBuilder& addFloor(int id, int gapAfterX = -1) {
        FloorBuilder& floor = map.floor(id);
        floor.extent(1, rectangle(-5, 0, 95, 40));
        for (int x = 0; x < 90; x += 10) {
            if (x != gapAfterX) floor.walk({Vec2d(x, 10), Vec2d(x + 10, 10)});
        }
        return floor;
    }

    // Puts one lift on the corridor of each listed floor. Its x doubles as its number, so the
    // stops at one x belong together and lifts at different x stay apart.
    void addLift(int type, double x, const std::vector<int>& floors, int entry = 0) {
        for (const int id : floors)
            map.floor(id).nodeAt({x, 10}).lift(type, static_cast<int>(x), floors).liftEntry(entry);
    }

    // Loads the map only once. Changes to `map` after the first call do not reach the controller.
    QJNaviController& controller() { return made_ ? *made_ : made_.emplace(loadGraphs(map)); }

    // Overwrites the priority in `setting` on each call, but leaves the other settings as the test
    // made them. The code comes out through the capture because `outputOf` returns the printed
    // text.
    Code solve(int fromFloor, const Vec2d& from, int toFloor, const Vec2d& to, int priority = 0) {
        setting.crossGroupPriority = Priority(priority);
        Code code{};
        outputOf([&] { code = controller().routeCalculate(fromFloor, from, toFloor, to, setting); });
        return code;
    }

    /// The x of the first lift taken, or -1 without a route.
    double liftTaken(int fromFloor, int toFloor, int priority) {
        // Start and end lie at the left end of the corridor, so a lift at x costs about (x - 1) +
        // (x - 2) of walking. The first leg ends at the lift, which is why its last point tells
        // which one was taken.
        if (solve(fromFloor, {1, 9}, toFloor, {2, 9}, priority) != Code::kSuccess) return -1;
        return controller().getRouteCalcResult().front().points.back().x();
    }

    // Lists one floor for each result, so a floor appears as often as it has walks and
    // transitions.
    std::vector<int> floorsOfResults() {
        std::vector<int> floors;
        for (const QJRouteCalcResult& result : controller().getRouteCalcResult()) floors.push_back(result.groupId);
        return floors;
    }

    Points lastLeg() { return controller().getRouteCalcResult().back().points; }

    MapBuilder map;
    QJRouteSetting setting;

private:
    std::optional<QJNaviController> made_;
};

TEST_F(Controller, ARouteAcrossFloorsHasTwoLegsAndTwoTransitions) {
    for (const int id : {1, 2, 3}) addFloor(id);
    addLift(kElevator, 20, {1, 2, 3});

    ASSERT_EQ(solve(1, {5, 9}, 3, {35, 12}), Code::kSuccess);
    const std::vector<QJRouteCalcResult> results = controller().getRouteCalcResult();
    // A ride adds a transition on either side, so the order is walk, transition, transition, walk.
    ASSERT_THAT(floorsOfResults(), ElementsAre(1, 1, 3, 3)) << "no stop-over on floor 2";
    EXPECT_TRUE(samePoints(results[0].points, {{5, 9}, {5, 10}, {10, 10}, {20, 10}}));
    EXPECT_TRUE(samePoints(results[1].points, {{20, 10}}));
    EXPECT_TRUE(samePoints(results[3].points, {{20, 10}, {30, 10}, {35, 10}, {35, 12}}));

    double length = 0;
    NaviNodes nodes;
    EXPECT_TRUE(controller().getRouteCalculateAllLength(length));
    // The first walk is 1 + 5 + 10 = 16 and the last is 10 + 5 + 2 = 17; the transitions add
    // nothing.
    EXPECT_EQ(length, 33);
    // The first argument is a floor and not a position in the results. The first result on floor 3
    // is the arrival by lift, with one node and no length; floor 2 has no result, so it is refused
    // below.
    EXPECT_TRUE(controller().getRouteCalculateNodes(3, length, nodes));
    EXPECT_EQ(length, 0);
    EXPECT_THAT(nodes, SizeIs(1));
    EXPECT_FALSE(controller().getRouteCalculateNodes(2, length, nodes));

    // The ends are only 0.05 apart. Such a query gives no total length, yet it leaves the legs of
    // the query before it in place.
    EXPECT_EQ(solve(1, {5, 9}, 1, {5.05, 9}), Code::kTooClose);
    EXPECT_FALSE(controller().getRouteCalculateAllLength(length));
    EXPECT_THAT(floorsOfResults(), SizeIs(4)) << "the old legs stay readable";

    EXPECT_EQ(solve(2, {5, 9}, 2, {50, 9}), Code::kSuccess);
    // `results` was copied before two further queries; its nodes must still hold the old points.
    EXPECT_TRUE(samePoints(pointsOf(results[3].nodes), results[3].points)) << "results outlive their query";
}

TEST_F(Controller, EachPriorityWeighsTheDetourToItsLift) {
    for (const int id : {1, 2}) addFloor(id);
    // The corridor has nodes only at every 10, so the lifts at 13 and 15 need nodes of their own.
    for (const int id : {1, 2}) map.floor(id).walk({{10, 10}, {13, 10}, {15, 10}});
    addLift(kStairs, 10, {1, 2});
    addLift(kEscalator, 13, {1, 2});
    addLift(kElevator, 15, {1, 2});
    addLift(kSpecialLift, 0, {1, 2});

    // The detours over the three are 0, 6 and 10; the bonuses are 15, 8 and 0.
    const double expected[] = {15, 15, 13, 10, 15, 13, 10, 15, 13, 10, 0, -1};
    // The walks to the lifts at 10, 13 and 15 are 17, 23 and 27 long. With a bonus of 15 for the
    // last and 8 for the middle one they weigh 17, 15 and 12, so the farthest wins. The special
    // lift at 0 would be the shortest walk of all, yet only priority 10 takes it.
    for (int priority = 0; priority <= 11; ++priority)
        EXPECT_EQ(liftTaken(1, 2, priority), expected[priority]) << priority;
}

TEST_F(Controller, OnlyTheRegionSizedBonusOutweighsALongDetour) {
    for (const int id : {1, 2}) addFloor(id);
    addLift(kStairs, 10, {1, 2});
    addLift(kElevator, 70, {1, 2});

    // The walks are 17 over the stairs and 137 over the elevator. That difference of 120 is far
    // more than the bonus of 15 can make up, so only a much larger bonus reaches the lift at 70.
    EXPECT_EQ(liftTaken(1, 2, 1), 10);
    EXPECT_EQ(liftTaken(1, 2, 7), 70);
    EXPECT_EQ(solve(1, {1, 9}, 2, {2, 9}, 5), Code::kNoPath) << "no escalator, but the old links stay";
}

TEST_F(Controller, LiftsInTheStartsZoneComeFirst) {
    for (const int id : {1, 2}) addFloor(id);
    // The zone holds the start at 16 and the stairs at 80 but not the elevator at 10. The stairs
    // win although their way is 64 + 78 long against 6 + 8.
    map.floor(1).zone(4, rectangle(15, 5, 94, 15));
    addLift(kElevator, 10, {1, 2});
    addLift(kStairs, 80, {1, 2});

    ASSERT_EQ(solve(1, {16, 9}, 2, {2, 9}), Code::kSuccess);
    EXPECT_EQ(lastLeg().front().x(), 80);
}

TEST_F(Controller, RegionLinksObeyFlagFloorListAndDirection) {
    for (const int id : {1, 3, 5}) addFloor(id);
    addLift(kElevator, 10, {1, 3}, 1);
    // Floor 5 lists the other two floors, but its stop is closed and they do not list it in
    // return, so no link to floor 5 comes of this lift.
    map.floor(5).nodeAt({10, 10}).lift(kElevator, 10, {1, 3, 5}).liftEntry(kClosed);
    // An empty floor list sets no limit, so these stairs do link floors 3 and 5. Their entry value
    // lets them be used in one direction only.
    for (const int id : {3, 5}) map.floor(id).nodeAt({20, 10}).lift(kStairs, 20, {}).liftEntry(2);
    // The stops get the numbers 130 and 530. They share type, place and floor list, but differing
    // numbers make them two lifts without a link.
    for (const int id : {1, 5}) map.floor(id).nodeAt({30, 10}).lift(kEscalator, id * 100 + 30, {1, 5});
    for (const int id : {1, 5}) map.floor(id).nodeAt({95, 10}).lift(kStairs, 95, {});  // on the outline

    const auto links = [&] {
        std::vector<std::tuple<int, int, double>> all;
        for (const QJNaviRoad& link : controller().extentRoads())
            all.emplace_back(link.getStartId(), link.getEndId(), link.getLength());
        return all;
    };
    // Regions are numbered from 0 in floor order, so the links run from floor 1 to 3 by elevator
    // and from floor 5 to 3 by stairs.
    EXPECT_THAT(links(), ElementsAre(std::tuple(0, 1, 0.2), std::tuple(2, 1, 20.0)));
    // Switching to elevators only drops the link by stairs, and the next switch does not bring it
    // back. It merely gives the link that is left a new length, 2 instead of 0.2.
    controller().switchPriorityTo(Priority::kElevatorOnly);
    controller().switchPriorityTo(Priority::kStairsAtAnyDistance);
    EXPECT_THAT(links(), ElementsAre(std::tuple(0, 1, 2.0)));
    // The one link left runs from floor 1 to 3, so the way back has no sequence of regions.
    EXPECT_EQ(solve(3, {1, 9}, 1, {2, 9}), Code::kNoRegionSequence);
}

TEST_F(Controller, AFloorPassedInsideTheLiftHasNoResult) {
    for (const int id : {1, 2, 3, 4}) addFloor(id);
    // Each stop lists only the floors next to it, so the way from 1 to 3 is made of two links
    // through floor 2 within the same lift.
    for (const int id : {1, 2, 3}) map.floor(id).nodeAt({20, 10}).lift(kElevator, 20, {id - 1, id + 1});
    addLift(kStairs, 50, {3, 4});

    ASSERT_EQ(solve(1, {5, 9}, 4, {5, 9}), Code::kSuccess);
    // Floor 3 appears three times: the arrival by elevator, the walk from 20 to 50 and the
    // departure by stairs.
    EXPECT_THAT(floorsOfResults(), ElementsAre(1, 1, 3, 3, 3, 4, 4));

    QJNaviExtentNode* first = controller().queryExtentNode(1, 1);
    QJNaviExtentNode* last = controller().queryExtentNode(4, 1);
    // The search grows the paths in this list in place, so it has to be seeded with a path that
    // holds just the first region. One path must remain, the same that the query chose.
    std::vector<QJNaviController::Regions> paths{{first}};
    controller().enlarge_connected_nodes_norepeat(first, last, paths);
    EXPECT_THAT(paths, ElementsAre(controller().extentSequence()));
}

TEST_F(Controller, TheNextLiftIsTriedWhenTheLastLegFails) {
    addFloor(1);
    addFloor(2, 40);
    addFloor(3);
    addLift(kElevator, 40, {1, 2});
    addLift(kStairs, 90, {1, 2});
    addLift(kElevator, 60, {2, 3});

    // The elevator at 40 is nearer, but it arrives on the left part of floor 2, cut off from 55.
    // The stairs at 90 arrive on the right part.
    ASSERT_EQ(solve(1, {35, 9}, 2, {55, 9}), Code::kSuccess);
    EXPECT_THAT(floorsOfResults(), ElementsAre(1, 1, 2, 2));
    EXPECT_EQ(lastLeg().front().x(), 90);

    // The nearer elevator at 40 is settled for the first ride, and from there the lift at 60 is
    // out of reach. The result of the first walk remains after the failure.
    EXPECT_EQ(solve(1, {35, 9}, 3, {55, 9}), Code::kNoPath) << "an earlier ride is not reconsidered";
    EXPECT_THAT(floorsOfResults(), ElementsAre(1));
}

TEST_F(Controller, ASplitFloorIsCrossedOverTheNearestFloorThatHelps) {
    // Floor 6 is closest to 5 but has the same gap. Floor 7 is whole and two floors away, floor 1
    // is whole but four away, so the detour goes over 7.
    addFloor(5, 40);
    addFloor(1);
    addFloor(6, 40);
    addFloor(7);
    for (const double x : {10, 80}) addLift(kElevator, x, {1, 5, 6, 7});

    ASSERT_EQ(solve(5, {5, 9}, 5, {85, 9}), Code::kSuccess);
    EXPECT_THAT(floorsOfResults(), ElementsAre(5, 5, 7, 7, 7, 5, 5));
    EXPECT_TRUE(samePoints(pointsOf(controller().getRouteCalcResult()[0].nodes), {{5, 9}, {5, 10}, {10, 10}}));
    // 99 is no known priority, so no lift may be used for the detour.
    EXPECT_EQ(solve(5, {5, 9}, 5, {85, 9}, 99), Code::kNoPath);
}

TEST_F(Controller, FailureCodes) {
    // With the gap after 40 and no lift at all, the right half of floor 1 and the whole of floor 2
    // are out of reach from the hall.
    addFloor(1, 40).room(7, rectangle(10, 20, 20, 30)).pass(kImpassable).labelled();
    addFloor(2);
    const Vec2d hall(5, 9);
    const Vec2d walledIn(15, 25);
    const Vec2d outdoors(5, 50);

    EXPECT_EQ(solve(1, walledIn, 1, hall), Code::kStartNotAttached);
    EXPECT_EQ(solve(1, hall, 1, walledIn), Code::kEndNotAttached);
    // Both points are outside; the start is reported first.
    EXPECT_EQ(solve(1, outdoors, 2, outdoors), Code::kStartOutsideRegions);
    EXPECT_EQ(solve(9, hall, 1, hall), Code::kStartOutsideRegions);
    EXPECT_EQ(solve(1, hall, 1, outdoors), Code::kEndOutsideRegions);
    EXPECT_EQ(solve(1, hall, 2, hall), Code::kNoRegionSequence);
    EXPECT_EQ(solve(1, hall, 1, {85, 9}), Code::kNoRegionSequence);
    EXPECT_EQ(controller().predictExtentSequence(1, 1, 2, 1), Code::kNodeNotInGraph);
    // Not one of the failures above got as far as a first leg.
    EXPECT_THAT(floorsOfResults(), IsEmpty());
}

TEST_F(Controller, ARoadToALostNodeDoesNotLeadToAZonesDoor) {
    FloorBuilder& floor = addFloor(1, 40);
    floor.zone(4, rectangle(75, 5, 94, 15));
    floor.walk({{0, 10}, {0, 30}});
    // Drops the node that the walk above added at (0, 30), so its last road names a node that does
    // not exist.
    floor.navi.mutable_navinodes()->RemoveLast();

    // The floor is split at 40, so the left part must not gain a link to the zone through the
    // broken road. The right part reaches the zone over its border at 75.
    EXPECT_EQ(solve(1, {5, 9}, 1, {85, 9}), Code::kNoRegionSequence);
    EXPECT_EQ(solve(1, {55, 9}, 1, {85, 9}), Code::kSuccess);
}

TEST_F(Controller, TheRouteCanEndAtTheDoorOrTheWall) {
    FloorBuilder& floor = addFloor(1);
    floor.room(7, rectangle(25, 15, 35, 30)).pass(kEnterOnly).labelled();
    floor.walk({{30, 10}, {30, 25}});
    floor.door(7, floor.nodeAt({30, 15}));
    floor.room(8, rectangle(50, 15, 60, 30)).labelled();
    setting.cutAtEndModel = true;

    ASSERT_EQ(solve(1, {22, 9}, 1, {32, 20}), Code::kSuccess);
    EXPECT_TRUE(samePoints(lastLeg(), {{22, 9}, {22, 10}, {30, 10}, {30, 15}}));
    // The points stop at the door after 1 + 8 + 5 = 14, while the length still counts the 5 and 2
    // inside the room, 21 in all.
    EXPECT_EQ(controller().getRouteCalcResult().back().length, 21) << "the whole way";

    // Room 8 has no door, so the last stretch from (55, 10) up to the end is cut where it meets
    // the wall at y = 15.
    ASSERT_EQ(solve(1, {52, 9}, 1, {55, 28}), Code::kSuccess);
    EXPECT_TRUE(samePoints(lastLeg(), {{52, 9}, {52, 10}, {55, 10}, {55, 15}}));
    EXPECT_TRUE(samePoints(pointsOf(controller().getRouteCalcResult().back().nodes), lastLeg()));
}

TEST_F(Controller, AssignedRoutesReplaceTheLastQuery) {
    for (const int id : {1, 2, 3}) addFloor(id);
    solve(2, {5, 9}, 2, {50, 9});

    // Legs come back in floor order and not in the order given. The empty leg of floor 2 and the
    // leg of floor 8, which the map lacks, give no result.
    controller().assignRoutes({{3, {{0, 0}, {0, 2}}}, {2, {}}, {8, {{1, 1}}}, {1, {{0, 0}, {3, 4}}}});
    EXPECT_THAT(floorsOfResults(), ElementsAre(1, 1, 3, 3));
    EXPECT_TRUE(samePoints(lastLeg(), {{0, 0}, {0, 2}}));
}

TEST_F(Controller, ObstructionsCountOnlyWhenAskedFor) {
    addFloor(1);
    const auto spill = [](int floorId, double x) {
        return std::make_shared<QJNaviObstruction>(floorId, rectangle(x, 5, x + 2, 15));
    };
    const auto first = spill(1, 42);
    controller().setObstructions({first, spill(9, 0)});
    const auto twin = spill(1, 42);
    controller().setObstructions({twin});
    // The controller compares obstructions by content and keeps the first list, so the test holds
    // the only reference to `twin`.
    EXPECT_EQ(twin.use_count(), 1) << "an equal list changes nothing";

    // The spill covers the corridor from 42 to 44, between start and end, yet has no effect until
    // the setting enables obstructions.
    EXPECT_EQ(solve(1, {5, 9}, 1, {65, 9}), Code::kSuccess);
    setting.obstructEnabled = true;
    EXPECT_EQ(solve(1, {5, 9}, 1, {65, 9}), Code::kNoRegionSequence);
    controller().setObstructions({spill(1, 82)});
    EXPECT_EQ(solve(1, {5, 9}, 1, {65, 9}), Code::kSuccess);
    // The new list replaced the old one, so the controller no longer holds `first`.
    EXPECT_EQ(first.use_count(), 1);
}

/// Overlapping zones, a roadless lift in a zone, rooms of every kind, and a floor that is split in two.
void buildAwkwardMap(MapBuilder& map) {
    for (const int id : {1, 2, 3}) {
        FloorBuilder& floor = map.floor(id).roomGrid(25);
        // Gives the rooms the pass values 0, 1, 2, 3, 0 in turn, five by five.
        for (int i = 0; i < 25; ++i) floor.biz.mutable_modellayer(i)->set_pass(i % 5 % 4);
        for (auto& road : *floor.navi.mutable_navisegments()) road.set_rank(road.segmentid() % 4);
        floor.walk({{19, 14}, {19, 17}, {19, 22}});
        floor.nodeAt({2, 2}).lift(kElevator, 1, {1, 2, 3});
        floor.nodeAt({56, 42}).lift(kStairs, 2, {});
        // On floor 1 this list names floor 0 and on floor 3 floor 4, neither of which exists; only
        // the neighbours that do exist can be linked.
        floor.nodeAt({29, 22}).lift(kEscalator, 3, {id - 1, id + 1});
        floor.nodeAt({13.5, 13.2}).lift(kElevator, 4, {1, 2, 3});
    }
    map.floor(1).zone(1, rectangle(10.5, 10.5, 33.5, 33.5));
    // Overlaps the first zone between (23.5, 20.5) and (33.5, 33.5), so a point there lies in
    // both.
    map.floor(1).zone(2, rectangle(23.5, 20.5, 45.5, 43.5));
    for (auto& road : *map.floor(2).navi.mutable_navisegments()) {
        if (road.length() == 10 && road.segmentid() % 3 == 0) road.set_entry(kClosed);
    }
}

// Takes the origin off again, so legs from maps at different places can be compared.
std::vector<Points> legsOf(QJNaviController& controller, const Vec2d& origin) {
    std::vector<Points> legs;
    for (const QJRouteCalcResult& result : controller.getRouteCalcResult()) {
        legs.emplace_back();
        for (const NaviNodeRef& node : result.nodes) legs.back().push_back(node->getPoint() - origin);
    }
    return legs;
}

TEST(ControllerHistory, AThousandMixedQueriesEachMatchAFreshController) {
    MapBuilder map(kPackedDataVersion, kFarOrigin);
    buildAwkwardMap(map);
    const NaviGraphMap graphs = loadGraphs(map);
    QJNaviController veteran(graphs);
    // Shares its graphs with the veteran controller, so anything that snapping left behind would
    // show in later routes.
    QJNaviConstraint snapper(graphs);

    std::mt19937 random(11);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // The draws have two decimals and the shift has three, which keeps the points off round
    // coordinates, where the map has its walls and roads. Some points fall just below 0.
    const auto point = [&] { return map.at(below(6000) * 0.01 - 0.997, below(5600) * 0.01 - 0.997); };
    std::map<Code, int> counts;
    testing::internal::CaptureStdout();
    for (int query = 0; query < 1000 && !HasFailure(); ++query) {
        const int fromFloor = 1 + below(3);
        const int toFloor = 1 + below(3);
        const Vec2d from = point();
        const Vec2d to = point();
        // Values within braces are evaluated from left to right, so the random draws keep their
        // order.
        const QJRouteSetting setting{Priority(below(12)), QJRouteRoadCalcMode(below(3)), below(2) == 0, below(4) == 0};
        const Code code = veteran.routeCalculate(fromFloor, from, toFloor, to, setting);
        ++counts[code];

        // Later priorities can leave the veteran with fewer links, and a fresh controller has none
        // of its obstructions. Only the remaining queries must give equal results.
        if (setting.crossGroupPriority <= Priority::kStairsFirst && !setting.obstructEnabled) {
            // Loads the graphs anew, because queries work on the graphs themselves and a shared
            // one would carry the history along.
            QJNaviController fresh(loadGraphs(map));
            EXPECT_EQ(code, fresh.routeCalculate(fromFloor, from, toFloor, to, setting)) << query;
            EXPECT_TRUE(legsOf(veteran, kFarOrigin) == legsOf(fresh, kFarOrigin)) << query;
        }

        Vec2d fix = point();
        snapper.pathConstraint(fromFloor, fix, fix);
        // Assigned routes and changed obstructions are mixed in at intervals of 7 and 11 queries,
        // to give the next query more to trip over.
        if (query % 7 == 0) veteran.assignRoutes({{1, {point(), point(), point()}}, {3, {point()}}});
        if (query % 11 == 0) {
            veteran.setObstructions({std::make_shared<QJNaviObstruction>(toFloor, Points{point(), point(), point()})});
        }
    }
    testing::internal::GetCapturedStdout();
    // Guards against a run of mere failures, in which equal codes and empty legs would prove
    // little.
    EXPECT_GT(counts[Code::kSuccess], 300);
    EXPECT_THAT(counts, SizeIs(testing::Ge(6U)));

    veteran.restoreSettings();
    // The veteran worked on these very graphs, so they show whether it removed all its temporary
    // additions.
    for (const auto& [floorId, graph] : graphs) EXPECT_FALSE(hasTemporaries(*graph)) << floorId;
}

TEST(ControllerHistory, NeitherTheFormatNorTheOriginChangesARoute) {
    MapBuilder nearMap(kWktDataVersion);
    MapBuilder farMap(kPackedDataVersion, kFarOrigin);
    buildAwkwardMap(nearMap);
    buildAwkwardMap(farMap);
    QJNaviController near(loadGraphs(nearMap));
    QJNaviController far(loadGraphs(farMap));

    for (int room = 1; room <= 25; ++room) {
        const Vec2d from(3.3, 1.1);
        // The offset keeps the end away from the exact centre of the room.
        const Vec2d to = FloorBuilder::gridRoomCentre(25, room) + Vec2d(0.7, 0.4);
        outputOf([&] {
            EXPECT_EQ(far.routeCalculate(3, farMap.at(from), 1, farMap.at(to), {}),
                      near.routeCalculate(3, from, 1, to, {}))
                << room;
        });
        const std::vector<Points> legs = legsOf(near, {});
        const std::vector<Points> farLegs = legsOf(far, kFarOrigin);
        // Adding and removing a large origin rounds the coordinates, so the points are compared by
        // `samePoints` and not by `==`. The form of `std::equal` with four iterators also fails
        // when the numbers of legs differ.
        EXPECT_TRUE(std::equal(legs.begin(), legs.end(), farLegs.begin(), farLegs.end(), samePoints)) << room;
    }
}

}  // namespace
