/*
 * Checks route planning within a single floor: how roads are cut at zone borders, which walls and
 * rooms a way may cross, how free points are joined to roads, and how obstructions change the
 * graphs. A fixture adds to one floor and creates its planner on first use, so the map must be
 * complete before a test asks for a graph or a route. Each query first removes the temporary nodes
 * and roads of the one before, then sets the rooms around both ends and plans. Tests that call the
 * planner directly have to keep to that order themselves.
 */
#include <climits>
#include <optional>
#include <random>

#include "NaviFixtures.h"
#include "navigation/floor/QJNaviOneFloorDijkstra.h"

using testing::ElementsAre;
using testing::SizeIs;
using Planner = QJNaviOneFloorDijkstra;

namespace {

/// One wide region. A test adds to `floor`; the planner is made on first use.
class FloorPlanner : public testing::Test {
protected:
    FloorPlanner() { floor.extent(1, rectangle(-100, -100, 200, 200)); }

    // Loads the floor only once; what a test adds to `floor` afterwards has no effect.
    Planner& planner() { return made_ ? *made_ : made_.emplace(loadGraphs(map).at(1).get()); }
    // Without an argument this is the graph of everything outside the zones.
    QJNaviGraph& graph(int zoneId = kRest) { return *planner().getZoneIDGraph(zoneId); }

    // Gives the room that the point lies in, or null when it lies in none. The planner returns it
    // through the last argument.
    NaviObstructRef modelAround(const Vec2d& point) {
        int extentId = 0;
        QJNaviObstruct* model = nullptr;
        planner().isPointReachable(point, extentId, &model);
        return NaviObstructRef(model);
    }

    Code solve(const Vec2d& from, const Vec2d& to) {
        // Takes the additions of the last query out of the graphs first; otherwise its free points
        // would still be joined to the roads.
        planner().restoreSettings();
        // Both models have to be set before planning, because the roads inside a room are open to
        // a route that starts there.
        planner().startModel = modelAround(from);
        planner().endModel = modelAround(to);
        Code code{};
        printed = outputOf([&] { code = planner().routeCalculate(from, to, kByLength); });
        return code;
    }

    /// The route's points between its two ends.
    Points via(const Vec2d& from, const Vec2d& to) {
        EXPECT_EQ(solve(from, to), Code::kSuccess);
        NaviNodes nodes;
        if (!planner().getRouteCalculateResult(nodes)) return {};
        const Points points = pointsOf(nodes);
        EXPECT_TRUE(samePoints({points.front(), points.back()}, {from, to}));
        return {points.begin() + 1, points.end() - 1};
    }

    MapBuilder map;
    FloorBuilder& floor = map.floor(1);
    std::string printed;

private:
    std::optional<Planner> made_;
};

// Slicing

TEST_F(FloorPlanner, ARoadAcrossAZonesBorderIsSplitAtAPairOfDoors) {
    floor.zone(5, rectangle(0, 0, 20, 20));
    floor.walk({{5, 10}, {15, 10}});
    // Crosses the border at (20, 10) on the way out, and the next road crosses it at (0, 10) on
    // the way in. The last road is redirected to node 99, which does not exist but still reserves
    // that number.
    floor.road(2, floor.node(3, {30, 10})).entry(kForwardOnly);
    floor.road(floor.node(4, {-10, 10}), 1).entry(kForwardOnly);
    floor.road(1, 2).entry(kClosed);
    floor.road(1, 2).message.set_enode(99);

    EXPECT_THAT(idsOf(graph(5).nodes), ElementsAre(1, 2, 100, 101)) << "doors take no id that a road names";
    // The roads 2 and 3 that cross the border keep their ids for the outer piece, and the inner
    // pieces get the new ids 6 and 7. Both pieces of a road meet at doors with the same id, one in
    // each graph.
    EXPECT_THAT(idsOf(graph(5).roads), ElementsAre(1, 6, 7));
    EXPECT_THAT(idsOf(graph().nodes), ElementsAre(1, 2, 3, 4, 100, 101));
    EXPECT_THAT(idsOf(graph().roads), ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(planner().generateRoadID(), 8);
    EXPECT_EQ(planner().getZoneIDGraph(6), nullptr);

    Vec2d crossing;
    EXPECT_TRUE(Planner::intersectZoneViaSegment(planner().getZoneById(5), {15, 10}, {30, 10}, crossing));
    EXPECT_EQ(Planner::isPointInZone(planner().getZoneById(5), crossing), kOnRing);
    const std::vector<QJNaviNode*>& doors = planner().getZoneById(5)->doorNodes;
    EXPECT_TRUE(samePoints(pointsOf(doors), {{20, 10}, {0, 10}}));
    EXPECT_EQ(doors[0]->getEntranceType(), QJEntranceNodeType::kExit);
    EXPECT_EQ(doors[1]->getEntranceType(), QJEntranceNodeType::kEntrance);
    // The outside twin of the first door: what is the exit from the zone is the entrance to the
    // rest of the floor.
    EXPECT_EQ(graph().nodes[4]->getEntranceType(), QJEntranceNodeType::kEntrance);
    // Node 2 lies inside the zone, so its link to road 2 now names road 6, the piece that begins
    // there.
    EXPECT_THAT(graph().nodes[1]->getSegLinks(), ElementsAre(1, 6, 4, 5));
    // Each piece keeps the length of the whole road, 15, although the cut at x = 20 divides it
    // into 5 and 10.
    EXPECT_EQ(graph(5).roads[1]->getLength(), 15);
    EXPECT_EQ(graph().roads[0]->getLength(), 15);

    EXPECT_EQ(graph().nodes[0]->refCount(), 2) << "one for each graph that lists it";
    EXPECT_EQ(graph().nodes[4]->refCount(), 1);
    // The zone's list of doors holds plain pointers and does not count; the graph of the zone owns
    // the door.
    EXPECT_EQ(doors[0]->refCount(), 1);
}

TEST_F(FloorPlanner, DoorsOfRoadsThatOnlyTouchTheBorder) {
    floor.zone(5, rectangle(10, 10, 30, 30));
    floor.walk({{20, 20}, {40, 40}});  // through a corner
    floor.walk({{20, 20}, {20, 10}});  // to the bottom edge, which counts as outside
    floor.walk({{15, 40}, {15, 30}});  // from the top edge, which counts as inside
    floor.walk({{30, 20}, {20, 20}});  // from a side
    floor.walk({{30, 20}, {50, 20}});  // from a side outwards: no door

    // The doors come in the order of the roads. Where a road ends on the border itself, the door
    // stands at that end.
    EXPECT_TRUE(samePoints(pointsOf(planner().getZoneById(5)->doorNodes), {{30, 30}, {20, 10}, {15, 30}, {30, 20}}));
}

TEST_F(FloorPlanner, ARoadStaysWholeWhenNoIdIsLeft) {
    floor.zone(5, rectangle(0, 0, 20, 20));
    floor.node(1, {10, 10});
    // Leaves INT_MAX as the only free node id. The first road to cross the border uses it up for
    // its pair of doors, so the second cannot be cut.
    floor.road(1, floor.node(INT_MAX - 1, {30, 10}));
    floor.road(1, floor.node(2, {-10, 10}));

    EXPECT_THAT(idsOf(planner().getZoneById(5)->doorNodes), ElementsAre(INT_MAX));
    EXPECT_THAT(neighbours(graph().adjList, 2), ElementsAre(1));
    // Adding a permanent node to a road needs a new id as well, so it gives null and leaves the
    // road alone.
    EXPECT_EQ(planner().insertNodeToRoad(kRest, {0, 10}, graph().roads[1].get(), false), nullptr);
}

TEST_F(FloorPlanner, SlicesAnotherGraphWithTheFloorsIds) {
    floor.walk({{5, 5}, {8, 5}, {30, 5}});
    const NaviGraphRef copy = Planner::cloneGraph(&graph());
    QJNaviZone zone(1, 1, 0, rectangle(0, 0, 10, 10));

    const NaviGraphRef inside = planner().sliceGraph(copy.get(), &zone);
    EXPECT_TRUE(samePoints(pointsOf(inside->nodes), {{5, 5}, {8, 5}, {10, 5}}));
    // Slicing takes the inner roads out of the graph it is given and leaves null in their places,
    // which is why the test works on a clone.
    EXPECT_EQ(copy->roads[0], nullptr);
    // The floor has nodes 1 to 3 and the cut at (10, 5) took 4, so the ids come from the planner's
    // own count and not from the clone.
    EXPECT_EQ(planner().generateNodeID(), 5);
}

// Models

TEST_F(FloorPlanner, RoadsInsideModelsAreHinderedOrBlocked) {
    floor.room(7, rectangle(10, -5, 30, 5)).pass(kEnterOnly).labelled();
    // Straight through the shop it is 40 from (0, 0) to (40, 0), and the loop added below takes 20
    // + 40 + 20 = 80. A route takes the loop only because the roads inside the shop are made to
    // weigh more.
    floor.walk({{-10, 0}, {0, 0}, {12, 0}, {20, 0}, {28, 0}, {40, 0}, {50, 0}});
    floor.walk({{0, 0}, {0, 20}, {40, 20}, {40, 0}});
    // A short cut inside the shop, through a pillar.
    floor.room(8, rectangle(15, 2, 17, 4)).pass(kImpassable).labelled();
    floor.road(floor.nodeAt({14, 3}), floor.nodeAt({18, 3}));
    const Points around{{-5, 0}, {0, 0}, {0, 20}, {40, 20}, {40, 0}, {45, 0}};

    EXPECT_TRUE(samePoints(via({-5, -1}, {45, -1}), around));
    // The start is now inside the shop, so its roads have their real lengths and the way out leads
    // straight on.
    EXPECT_TRUE(samePoints(via({13, -1}, {45, -1}), {{13, 0}, {20, 0}, {28, 0}, {40, 0}, {45, 0}}));
    EXPECT_EQ(graph().roads[3]->getLength(), 8) << "open while the start is inside";
    // The same query as the first one again: the roads that were opened for the visitor must be
    // hindered once more.
    EXPECT_TRUE(samePoints(via({-5, -1}, {45, -1}), around));
    // A hundred times the road's length of 8.
    EXPECT_EQ(graph().roads[3]->getLength(), 800);
    // The short cut runs through the pillar, which closes it altogether instead of making it
    // longer.
    EXPECT_EQ(graph().roads[9]->getLength(), QJNaviRoad::kBlockedLength);
}

TEST_F(FloorPlanner, AClosedRoadStaysClosedWhereAFreePointIsJoinedToIt) {
    // The road from 9 to 11 lies wholly within the pillar and is closed. Joining the point (10, 1)
    // to it cuts it in two, and the pieces must stay closed.
    floor.walk({{0, 0}, {9, 0}, {11, 0}, {30, 0}});
    floor.room(1, rectangle(8, -2, 12, 2)).pass(kImpassable).labelled();

    EXPECT_EQ(solve({10, 1}, {30, -1}), Code::kNoPath) << "from inside the pillar";
    EXPECT_EQ(solve({1, -1}, {30, -1}), Code::kNoPath) << "through it";
    EXPECT_TRUE(samePoints(via({14, -1}, {30, -1}), {{14, 0}, {30, 0}}));
}

TEST_F(FloorPlanner, FreePointsLeaveARoomAsItsKindAllows) {
    floor.walk({{0, 0}, {15, 0}, {18, 0}, {90, 0}});
    floor.room(1, rectangle(10, 4, 20, 10)).labelled();
    floor.walk({{15, 0}, {15, 3}});
    floor.walk({{18, 0}, {18, 3}});
    // Both doors stand at y = 3, just in front of the wall at y = 4. One only lets people out and
    // the other only in, so the ways from and to the same point differ.
    floor.door(1, floor.nodeAt({15, 3}), kWayOut);
    floor.door(1, floor.nodeAt({18, 3}), kWayIn);
    floor.room(2, rectangle(30, 4, 40, 10)).labelled();
    floor.room(3, rectangle(42, 4, 48, 10)).pass(kNoWalls).labelled();
    floor.room(4, rectangle(50, 4, 60, 10)).pass(kEnterOnly).labelled();
    floor.room(5, rectangle(62, 4, 70, 10)).pass(kImpassable).labelled();
    const Vec2d hall(80, -1);

    // Leaves by the door at 15 although the one at 18 is nearer to the hall; the way back uses the
    // door at 18.
    EXPECT_TRUE(samePoints(via({12, 7}, hall), {{15, 3}, {15, 0}, {18, 0}, {80, 0}}));
    EXPECT_TRUE(samePoints(via(hall, {12, 7}), {{80, 0}, {18, 0}, {18, 3}}));
    EXPECT_TRUE(samePoints(via({35, 7}, hall), {{35, 0}, {80, 0}})) << "no doors: through the wall";
    EXPECT_TRUE(samePoints(via({45, 7}, hall), {{45, 0}, {80, 0}}));
    // A room that can only be entered must have a usable door, and this one has none; the pillar
    // cannot be left or entered at all. Neither is joined through its wall as room 2 was.
    EXPECT_EQ(solve({55, 7}, hall), Code::kStartNotAttached);
    EXPECT_EQ(solve(hall, {66, 7}), Code::kEndNotAttached);

    // With a node at the other end, only a room that should have doors fails early.
    QJNaviNode* corner = graph().nodes[0].get();
    outputOf([&] {
        planner().restoreSettings();
        EXPECT_EQ(planner().routeCalculate(corner, Vec2d(66, 7), kByLength), Code::kNoPath);
    });
    planner().restoreSettings();
    planner().startModel = modelAround({55, 7});
    EXPECT_EQ(planner().routeCalculate(Vec2d(55, 7), corner, kByLength), Code::kStartNotAttached);

    // Runs only the step that attaches a start to its room. A room without doors gives
    // `kNoUsableDoor` here, and a whole query then goes through the wall instead of failing, as
    // above.
    const auto prepare = [&](const Vec2d& point) {
        QJNaviNode* node = planner().insertTempIsolatedNode(kRest, point);
        return planner().prepareRouteCalcuation(modelAround(point).get(), nullptr, node, false);
    };
    EXPECT_EQ(prepare({12, 7}), Code::kSuccess);
    EXPECT_EQ(prepare({35, 7}), Code::kNoUsableDoor);
    EXPECT_EQ(prepare({66, 7}), Code::kStartNotAttached);
    EXPECT_EQ(prepare(hall), Code::kSuccess);
}

// Rays and joints

TEST(SightRay, MeetsOnlyWhatLiesAhead) {
    // Each case sends a ray from the origin at an angle in degrees towards the line from a to b. A
    // line along the ray is never hit. A line through the origin counts for a ray at right angles
    // to it, but not for a slanted one.
    const struct {
        int angle;
        Vec2d a, b;
        std::optional<Vec2d> hit;
    } cases[] = {
        {0, {4, -1}, {4, 1}, Vec2d(4, 0)},
        {180, {4, -1}, {4, 1}, {}},
        {45, {-9, 3}, {9, 3}, Vec2d(3, 3)},
        {45, {-9, 3}, {2, 3}, {}},
        {135, {-4, 0}, {0, 4}, Vec2d(-2, 2)},
        {270, {-1, -3}, {1, -1}, Vec2d(0, -2)},
        {90, {-1, -3}, {1, -1}, {}},
        {90, {-1, 0}, {1, 0}, Vec2d(0, 0)},
        {30, {-1, 0}, {1, 0}, {}},
        {0, {1, 0}, {5, 0}, {}},
        {90, {0, 1}, {0, 5}, {}},
    };
    for (const auto& each : cases) {
        Vec2d hit;
        ASSERT_EQ(Planner::quickRayIntersect({0, 0}, each.angle, each.a, each.b, hit), each.hit.has_value())
            << "case " << &each - cases;
        EXPECT_TRUE(!each.hit || samePoints({hit}, {*each.hit})) << "case " << &each - cases;
    }
}

TEST(SightRay, FindsWhatAScanOfEveryRoadAndWallFinds) {
    std::mt19937 random(3);
    const auto point = [&](unsigned range) { return Vec2d(random() % range, random() % range); };
    MapBuilder map(kPackedDataVersion, kFarOrigin);
    FloorBuilder& floor = map.floor(1);
    // The region has a hole, whose edges must stop a ray just as its outline does.
    floor.extent(1, rectangle(5, 5, 95, 95), {rectangle(40, 40, 50, 50)});
    for (int i = 1; i <= 150; ++i) {
        const Vec2d from = point(100);
        floor.walk({from, from + point(9) - Vec2d(4, 4)});
        const Vec2d corner = point(100);
        // Makes a small triangle with a base of 3, whose tip always lies at least 1 above the
        // base.
        floor.room(i, {corner, corner + Vec2d(3, 0), corner + point(5) + Vec2d(0, 1)});
    }
    const Planner planner(loadGraphs(map).at(1).get());
    const QJNaviGraph& graph = *planner.navi_graph();

    int validCount = 0;
    for (int trial = 0; trial < 3600; ++trial) {
        // Halving gives coordinates in steps of 0.5 while roads and rooms start on whole numbers,
        // so rays through corners and along lines do occur.
        const Vec2d origin = map.at(point(200) / 2);
        const int angle = trial % 12 * 30;
        double nearest = Adherence::kFar;
        double distance = 0;
        // Leaves the distance of a hit in `distance`, which the caller may use only when this
        // returns true.
        const auto isNearer = [&](const Vec2d& a, const Vec2d& b) {
            Vec2d hit;
            return Planner::quickRayIntersect(origin, angle, a, b, hit) &&
                   (distance = (hit - origin).length()) < nearest;
        };
        const QJNaviRoad* expected = nullptr;
        for (const auto& road : graph.roads) {
            // Strictly nearer, so the first of two roads at the same distance stays.
            if (isNearer(road->getStartPoint(), road->getEndPoint())) nearest = distance, expected = road.get();
        }
        for (const auto* obstructs : {&graph.obstructModels, &graph.obstructExtents}) {
            // Runs after all roads, when `nearest` belongs to the best one. Any wall in front of
            // that road hides it, and then no road is expected at all, not even one behind.
            // `nearest` need not change for walls, as one that is nearer is enough.
            for (const NaviObstructRef& each : *obstructs)
                expected = each->anyEdgeWithHoles(isNearer) ? nullptr : expected;
        }

        Adherence found;
        const bool valid = planner.calcNearestAdherence(kRest, origin, found, angle, origin, nullptr);
        ASSERT_EQ(valid ? found.road : nullptr, expected) << "trial " << trial;
        // Counts the rays that see a road, so that the check below can tell that the comparison
        // was not just null against null.
        validCount += valid;
    }
    EXPECT_GT(validCount, 500);
}

TEST_F(FloorPlanner, WithoutAPerpendicularTheNearestRaysAreJoined) {
    floor.walk({{-30, 0}, {30, 0}});
    floor.room(1, rectangle(-1, 4, 1, 6)).labelled();
    // The next rays are 30 degrees off the perpendicular, so from a height of 10 they meet the
    // road about 5.77 to either side. Of the two, the one towards the goal ends up in the route.
    const double reach = 10 * std::tan(toRadians(30));

    EXPECT_TRUE(samePoints(via({0, 10}, {20, -1}), {{reach, 0}, {20, 0}})) << "a pillar hides the foot";
    EXPECT_TRUE(samePoints(via({0, 10}, {-20, -1}), {{-reach, 0}, {-20, 0}}));
    // The foot at x = 33 would lie beyond the road, which ends at 30. The slanted ray meets it at
    // about 27.23.
    EXPECT_TRUE(samePoints(via({33, 10}, {20, -1}), {{33 - reach, 0}, {20, 0}})) << "the foot is past the end";
    EXPECT_TRUE(samePoints(via({-33, 10}, {20, -1}), {{reach - 33, 0}, {20, 0}}));
}

TEST_F(FloorPlanner, APerpendicularJointDisplacesSlantedOnes) {
    floor.walk({{-30, 0}, {30, 0}, {3, 11}, {3, 20}});
    // Three rays see a road, but the query below joins the start only by the perpendicular, so its
    // node -1 has a single neighbour.
    EXPECT_THAT(planner().seekNearRoads(kRest, {0, 10}, {}, 30, nullptr), SizeIs(3));
    solve({0, 10}, {2, 19});
    EXPECT_THAT(neighbours(graph().adjList, -1), SizeIs(1));

    const AdherenceMap hits = planner().seekNearRoads(kRest, {0, -1}, {9, 0}, 45, nullptr);
    // From 1 below the road, the rays at 45 and 135 degrees meet it 1 to the side, at a distance
    // of 1.414214, and the one at 90 right above. The directions that run along the road or away
    // from it have no row.
    EXPECT_EQ(outputOf([&] { Planner::printRoadAdherences(hits); }),
              "1 3 \n45 1.000000 0.000000 1.414214 0.000000 \n90 0.000000 0.000000 1.000000 0.000000 \n"
              "135 -1.000000 0.000000 1.414214 0.000000 \n");
}

TEST_F(FloorPlanner, FeetAndWalls) {
    floor.walk({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    floor.room(1, rectangle(2, 12, 8, 16)).labelled();
    const QJNaviObstruct* room = graph().obstructModels[0].get();

    // The feet on the three roads are (5, 0), (20, 5) and (5, 20), and the room hides the last.
    // Passing the room in the next call lifts its walls from the check.
    EXPECT_THAT(planner().calc_road_foot_points(kRest, {5, 5}, nullptr), SizeIs(2));
    EXPECT_THAT(planner().calc_road_foot_points(kRest, {5, 5}, room), SizeIs(3));
    // Only the lower and the upper wall have a foot, at (5, 12) and (5, 16). The side walls span y
    // from 12 to 16, so a perpendicular from y = 5 misses them.
    EXPECT_THAT(Planner::calc_model_foot_points(room, {5, 5}), SizeIs(2));
    // Reaching 1e-7 past a room's wall still counts as standing at it, whereas the same excess
    // over the region's outline at y = -100 does not pass.
    EXPECT_TRUE(planner().isTwoPointsConnectedDirectly({5, 5}, {5, 12 + 1e-7}, nullptr));
    EXPECT_FALSE(planner().isTwoPointsConnectedDirectly({5, 5}, {5, -100 - 1e-7}, nullptr));
    // A line may go 0.0005 into the room before it counts as crossing; at 0.002 it does.
    EXPECT_FALSE(Planner::isModelCrossLine(room, {5, 5}, {5, 12.0005}));
    EXPECT_TRUE(Planner::isModelCrossLine(room, {5, 5}, {5, 12.002}));

    Points middles;
    calMiddlePoints4Edges(room, middles);
    EXPECT_TRUE(samePoints(middles, {{5, 12}, {8, 14}, {5, 16}, {2, 14}}));
}

// Each end sees the road, but the end's only join crosses the start's.
TEST_F(FloorPlanner, JoinsThatCrossTheOtherEndsDoNotCutAnEndOff) {
    floor.walk({{10, 30}, {90, 30}});
    // The road ends at 90, so the point at x = 95 has no foot on it and is joined by its ray at 60
    // degrees, at about 83.45. That join crosses the upright one of the other point at x = 88,
    // near y = 22.
    const double hit = 95 - 20 / std::tan(toRadians(60));
    EXPECT_TRUE(samePoints(via({95, 10}, {88, 5}), {{hit, 30}, {88, 30}})) << "past the road's end";
    EXPECT_TRUE(samePoints(via({88, 5}, {95, 10}), {{88, 30}, {hit, 30}}));
}

TEST_F(FloorPlanner, ARoomsEndCrossingTheStartsWayToItsDoorIsJoinedAllTheSame) {
    floor.room(1, rectangle(0, 0, 10, 10)).labelled();
    floor.walk({{0, 5}, {-5, 5}, {-5, -5}, {15, -5}, {15, 5}, {10, 5}});
    floor.door(1, floor.nodeAt({10, 5}), kWayOut);
    floor.door(1, floor.nodeAt({0, 5}), kWayIn);

    // The way from the start to the exit and the way from the entrance to the end cross inside the
    // room, at about (5, 6.9). The route still has to go round outside, as the doors allow just
    // one direction each.
    const Points around = {{10, 5}, {15, 5}, {15, -5}, {-5, -5}, {-5, 5}, {0, 5}};
    EXPECT_TRUE(samePoints(via({2, 8}, {8, 8}), around));
}

TEST_F(FloorPlanner, APointBehindAKioskAndOneBesideItReachEachOther) {
    // One ray hit on either side of the kiosk.
    floor.walk({{0, 0}, {100, 0}});
    floor.room(1, rectangle(46, 4, 54, 8)).labelled();
    const Vec2d behind(50, 20);
    const double reach = 20 * std::tan(toRadians(30));
    // The kiosk hides the foot, so the point behind it is joined at about 38.45 and 61.55. The
    // left join crosses the only one of the end at (40, 5), which is kept nevertheless.
    EXPECT_TRUE(samePoints(via(behind, {40, 5}), {{50 - reach, 0}, {40, 0}}));
    // With the ends swapped, the left join of the point behind crosses the start's and is dropped,
    // because the right one remains. So the route goes the longer way to 61.55.
    EXPECT_TRUE(samePoints(via({40, 5}, behind), {{40, 0}, {50 + reach, 0}}))
        << "one join of the end stays: the rule stands";
}

// Temporary nodes

TEST_F(FloorPlanner, PointsOnOneRoadAreChainedInItsDirection) {
    floor.road(floor.node(1, {0, 0}), floor.node(2, {30, 0})).entry(kForwardOnly);

    // Both feet cut the same road, so the second has to split a piece left by the first. The route
    // then runs from one foot to the other without touching the road's ends.
    EXPECT_TRUE(samePoints(via({10, 1}, {20, 1}), {{10, 0}, {20, 0}}));
    // The planner prints its temporary additions only when a query fails.
    EXPECT_EQ(printed, "");
    EXPECT_EQ(solve({20, 1}, {10, 1}), Code::kNoPath);
    // Temporary nodes and roads share one count that runs down from -1. Here -1 and -2 are the two
    // points, -3 is the start's foot at 20, -4 the road that leads there and -7 the end's foot at
    // 10.
    EXPECT_THAT(printed,
                testing::StartsWith("nodeMap \n-7 5 \n-3 4 \n-2 3 \n-1 2 \nnode \n-1 \n20.000000 1.000000 \n"));
    EXPECT_THAT(printed, testing::HasSubstr("roadMap \nroad \n-4 1 -3 \n"));
    EXPECT_THAT(printed, testing::EndsWith("1 2 30.000000 \n1 -3 20.000000 \n1 -7 10.000000 \n"));
}

TEST_F(FloorPlanner, OnlyPermanentAdditionsSurviveARestore) {
    floor.walk({{0, 0}, {30, 0}});
    const QJNaviRoad* road = graph().roads[0].get();
    const QJNaviNode* onRoad = planner().insertNodeToRoad(kRest, {10, 0}, road, true);
    const QJNaviNode* above = planner().joinTmpPointToNode(kRest, {20, 5}, onRoad);
    const QJNaviNode* kept = planner().insertNodeToRoad(kRest, {25, 0}, road, false);
    // Permanent nodes and roads are placed ahead of the temporary ones even when they are added
    // later, so cutting off the tail of a list is enough to restore it.
    EXPECT_THAT(idsOf(graph().nodes), ElementsAre(1, 2, 3, -1, -4));
    EXPECT_THAT(idsOf(graph().roads), ElementsAre(1, 2, 3, -2, -3, -5));
    EXPECT_EQ(planner().routeCalculate(graph().nodes[4].get(), graph().nodes[2].get(), kByLength), Code::kSuccess);

    planner().insertToUnattachedTempRoads(kRest, above);
    // The foot of the point above lands on a piece that was itself cut from the road for the time
    // being.
    EXPECT_EQ(graph().nodes.back()->getPoint(), Vec2d(20, 0));
    const QJNaviNode* left = planner().insertTempIsolatedNode(kRest, {15, 3});
    // The line from (15, 3) to (25, 0) would cut the temporary way between (10, 0) and (20, 5)
    // near x = 15.6, so no road is made.
    EXPECT_EQ(planner().joinTwoNodes(kRest, left, kept, NaviSegEntry::kBothWays, true, true), nullptr) << "crosses it";

    removeConnection(graph().adjList, onRoad->getId());
    EXPECT_THAT(neighbours(graph().adjList, 1), ElementsAre(2, 3));

    planner().restoreSettings();
    EXPECT_FALSE(hasTemporaries(graph()));
    // The permanent node stays linked to both ends of the old road after everything temporary is
    // gone.
    EXPECT_THAT(neighbours(graph().adjList, 3), ElementsAre(1, 2));
    // The count starts afresh, so each query gives its temporaries the same ids.
    EXPECT_EQ(planner().tmpId(), -1);
}

TEST_F(FloorPlanner, TemporariesCanBeRemovedStepByStep) {
    floor.walk({{0, 0}, {30, 0}});
    solve({10, 1}, {20, 1});
    // The middle argument limits the search to that many entries from the front. Node -1 is the
    // third, so a limit of 2 misses it and gives the largest unsigned value.
    EXPECT_EQ(Planner::getIndexFromID(graph().nodes, 3, -1), 2U);
    EXPECT_EQ(Planner::getIndexFromID(graph().nodes, 2, -1), ~0U);

    // Names no zone, so nothing goes: the two ends, the two points and their two feet make six
    // nodes.
    planner().clr_tmp_pts_segs(QJNaviZone::kNoZone);
    EXPECT_THAT(graph().nodes, SizeIs(6));
    // Removes nodes and roads but not the links between them. Until those are cleared too, the
    // lists still name nodes that are gone.
    planner().clr_tmp_pts_segs(kRest);
    EXPECT_THAT(idsOf(graph().nodes), ElementsAre(1, 2));
    EXPECT_TRUE(hasTemporaries(graph())) << "the links";
    planner().clr_tmp_adjList();
    EXPECT_EQ(outputOf([&] { planner().printZonIDGraphData(); }), "nodeMap \nnode \nroadMap \nroad \nadj \n");
}

// Zones

TEST_F(FloorPlanner, RoutesPassZoneDoors) {
    floor.zone(5, rectangle(0, -10, 20, 10));
    floor.zone(-7, rectangle(40, -10, 60, 10));
    floor.zone(9, rectangle(80, -10, 99, 10));
    floor.walk({{-10, 0}, {10, 0}, {30, 0}, {50, 0}});
    // Lies wholly within zone 9 and crosses no border, so that zone gets no door.
    floor.walk({{85, 0}, {95, 0}});

    // A door appears twice because it is one node in the zone's graph and another in the rest of
    // the floor's.
    EXPECT_TRUE(samePoints(via({15, 1}, {25, 1}), {{15, 0}, {20, 0}, {20, 0}, {25, 0}}));
    EXPECT_TRUE(samePoints(via({35, 1}, {45, 1}), {{35, 0}, {40, 0}, {40, 0}, {45, 0}}));
    EXPECT_TRUE(samePoints(via({45, 1}, {15, 1}), {{45, 0}, {40, 0}, {40, 0}, {30, 0}, {20, 0}, {20, 0}, {15, 0}}));
    // From x = 5 the door at 0 is nearer than the one at 20, and the route is planned from that
    // door alone.
    EXPECT_EQ(solve({5, 1}, {25, 1}), Code::kNoPath)
        << "the nearest door is on the far side, and no route crosses a zone";
    EXPECT_EQ(solve({90, 1}, {25, 1}), Code::kNodeNotInGraph) << "no door";

    planner().restoreSettings();
    // The points lie in three zones and in the rest, and not all of them can be connected.
    // Restoring must clean up every graph that was used, whether its part succeeded or not.
    planner().assigneRoute({{5, 1}, {45, 1}, {90, 1}, {30, 1}});
    planner().restoreSettings();
    for (const int zoneId : {kRest, 5, -7, 9}) EXPECT_FALSE(hasTemporaries(graph(zoneId))) << zoneId;
}

TEST_F(FloorPlanner, AShopsOwnZoneDoorServesOnlyItsVisitors) {
    floor.zone(5, rectangle(0, -10, 40, 10));
    // The shop reaches up to the zone's border at x = 40, so the door there opens from inside the
    // shop.
    floor.room(1, rectangle(30, -5, 40, 5)).pass(kEnterOnly).labelled();
    floor.room(2, rectangle(0, 5, 5, 10)).labelled();
    floor.walk({{-10, 0}, {20, 0}, {50, 0}});

    const auto exitFrom = [&](const Vec2d& point) {
        return planner().findNearZoneDoor(point, 5, QJEntranceNodeType::kExit)->getPoint().x();
    };
    // The door at 40 is only 12 away and the one at 0 is 28, but the near one belongs to a shop
    // that this point is not in. From (32, 1), inside the shop, it may be used.
    EXPECT_EQ(exitFrom({28, 1}), 0);
    EXPECT_EQ(exitFrom({32, 1}), 40);
}

// Obstructions

TEST_F(FloorPlanner, ObstructionsCutCopiesOfTheGraphs) {
    // A closed loop: along the bottom it is 5 + 40 + 5 = 50 between the two points, over the top
    // 15 + 40 + 15 = 70. The spills both lie on the bottom side.
    floor.walk({{0, 0}, {10, 0}, {12, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}});
    floor.zone(5, rectangle(100, 100, 120, 120));
    const QJNaviGraph& plain = graph();
    const QJNaviGraph* untouched = &graph(5);
    const NaviObstructions spills{std::make_shared<QJNaviObstruction>(1, rectangle(8, -2, 14, 2)),
                                  std::make_shared<QJNaviObstruction>(1, rectangle(20, -2, 24, 2))};
    const Vec2d from(-1, 5);
    const Vec2d to(41, 5);

    EXPECT_THAT(via(from, to), SizeIs(6));
    planner().setObstructions(spills);
    // Setting the same list again must not cut the graph a second time.
    planner().setObstructions(spills);
    // No spill touches zone 5, so its graph is still the same object and not a copy.
    EXPECT_EQ(&graph(5), untouched);
    // The cut pieces count as permanent within the copy, so a restore between queries leaves them
    // in place.
    EXPECT_FALSE(hasTemporaries(graph()));
    Points pieces = pointsOf(graph().nodes);
    // The six nodes of the loop come first; what follows are the ends of the pieces that were cut.
    pieces.erase(pieces.begin(), pieces.begin() + 6);
    EXPECT_TRUE(samePoints(
        pieces,
        {{0, 0}, {8, 0}, {14, 0}, {40, 0}, {12, 0}, {20, 0}, {24, 0}, {40, 0}, {14, 0}, {20, 0}, {24, 0}, {40, 0}}));
    EXPECT_TRUE(samePoints(via(from, to), {{0, 5}, {0, 20}, {40, 20}, {40, 5}}));
    EXPECT_FALSE(planner().isTwoPointsConnectedDirectly({22, 5}, {22, -5}, nullptr));

    const QJNaviGraph& obstructed = graph();
    // Goes back to the plain graph, while the cut copy is kept for later and must hold no
    // additions from the earlier query.
    planner().enableObstruct(false);
    EXPECT_THAT(via(from, to), SizeIs(6));
    EXPECT_FALSE(hasTemporaries(obstructed));

    planner().enableObstruct(true);
    planner().clearObstructionsData();
    // Clearing gives back the original graph itself, and the planner lets go of the spills.
    EXPECT_EQ(&graph(), &plain);
    EXPECT_EQ(spills[0].use_count(), 1);
}

TEST_F(FloorPlanner, ObstructionsSkipZonesThatCameAfterTheSlicing) {
    floor.walk({{0, 0}, {40, 0}});
    floor.room(1, rectangle(10, -5, 20, 5)).labelled();
    planner().navi_graph()->obstructsToZones();

    // The obstruction meets zones that have no graph of their own: only the rest of the floor is cut.
    planner().setObstructions({std::make_shared<QJNaviObstruction>(1, rectangle(15, -2, 25, 2))});
    // The spill covers the only road from 15 to 25, so there is no way left to the end.
    EXPECT_EQ(solve({0, 1}, {40, 1}), Code::kNoPath);
}

}  // namespace
