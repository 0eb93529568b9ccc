/*
 * Checks the navigation graph from its id map, roads, nodes and zones up to whole-graph queries
 * and the plane geometry beneath them. Small cases call abstractGraph with a node count and a list
 * of edges, while the GraphQueries tests load floor 1 of a built map through loadGraphs. Those
 * queries answer through their arguments, so the fixture holds the variables they write to. gtest
 * builds a new fixture for each test, so one may clear the roads or drop the graph without
 * affecting the next.
 */
#include <cfloat>
#include <climits>
#include <map>
#include <random>

#include "NaviFixtures.h"
#include "navigation/graph/QJNaviExtentNode.h"
#include "navigation/graph/QJNaviObstruction.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(IdMap, AgreesWithAnOrderedMap) {
    std::mt19937 random(1);
    IdMap<int> map;
    map.reset(-5, 20);
    std::map<int, int> oracle;
    for (int step = 0; step < 20000; ++step) {
        // Odd steps give ids from -100 to 99. Even steps give multiples of 1 << 24, down to -100 *
        // 16777216 = -1677721600, which still fits an int.
        const int id = (static_cast<int>(random() % 200) - 100) * (step % 2 ? 1 : 1 << 24);
        if (random() % 3 == 0) {
            map.erase(id);
            oracle.erase(id);
        } else {
            // Equal sums require a missing or erased id to start again from zero, as it does with
            // operator[] of std::map.
            ASSERT_EQ(map[id] += step, oracle[id] += step);
        }
        ASSERT_EQ(map.sortedIds().size(), oracle.size());
    }
    for (const auto& [id, value] : oracle) EXPECT_THAT(map.find(id), testing::Pointee(value));
}

TEST(NaviRoad, SettersOnlyAddBitsAndCopiesDropTheTempType) {
    QJNaviRoad road(7, 1, {0, 0}, 2, {3, -4});
    EXPECT_EQ(road.getLength(), 5);
    EXPECT_EQ(road.calcManhaDist(), 7);

    road.setRank(5);
    EXPECT_EQ(road.getRank(), 1);
    EXPECT_EQ(road.getEntry(), NaviSegEntry::kForward);
    // Adding the backward bit to a forward road closes it, because the old direction is not
    // cleared first.
    road.setEntry(NaviSegEntry::kBackward);
    EXPECT_EQ(road.getEntry(), NaviSegEntry::kClosed);

    road.setTempType(1);
    EXPECT_TRUE(road.getThrough());
    EXPECT_EQ(QJNaviRoad(&road).getTempType(), 0);
    EXPECT_EQ(QJNaviRoad(&road).getEntry(), NaviSegEntry::kClosed);
    road.setThrough(false);
    EXPECT_EQ(road.getTempType(), 0);
}

TEST(NaviNode, CopyingKeepsWhatAssignmentDrops) {
    QJNaviNode node(4, 1, 2);
    node.setNodeType(-1);
    node.setLiftType(kStairs);
    node.setEntranceType(kWayIn);
    node.setLiftEntry(1);
    EXPECT_EQ(node.getNodeType(), QJNaviNodeType::kPlain);
    EXPECT_TRUE(node.contansFloor(99));

    const QJNaviNode copy(&node);
    EXPECT_EQ(copy.getEntranceType(), QJEntranceNodeType::kEntrance);
    EXPECT_EQ(copy.getLiftEntry(), QJNaviLiftEntry::kUpOnly);

    QJNaviNode assigned;
    assigned = node;
    // equals reports a match although the entrance type and lift entry were left behind, so it
    // cannot prove a copy complete.
    EXPECT_TRUE(assigned.equals(&node));
    EXPECT_EQ(assigned.getLiftType(), QJNaviLiftType::kStairs);
    EXPECT_EQ(assigned.getEntranceType(), QJEntranceNodeType::kNone);
    EXPECT_EQ(assigned.getLiftEntry(), QJNaviLiftEntry::kBothWays);
}

TEST(NaviGraph, AdjacencyFollowsTheRoadsDirections) {
    const NaviGraphRef graph = abstractGraph(5, {{0, 1, 1, NaviSegEntry::kBothWays},
                                                 {0, 2, 1, NaviSegEntry::kForward},
                                                 {0, 3, 1, NaviSegEntry::kBackward},
                                                 {0, 4, 1, NaviSegEntry::kClosed}});
    graph->makeUpAdjList(true);
    EXPECT_THAT(neighbours(graph->adjList, 0), ElementsAre(1, 2));
    EXPECT_THAT(neighbours(graph->reverseAdjList, 0), ElementsAre(1, 3));
    EXPECT_THAT(graph->adjList.sortedIds(), ElementsAre(0, 1, 3));

    const NaviGraphRef transposed = graph->transpose();
    transposed->makeUpAdjList(false);
    EXPECT_THAT(neighbours(transposed->adjList, 0), ElementsAre(1, 3));
    // The second reference is the transposed graph's: it shares the node objects, so a change to
    // one shows in both.
    EXPECT_EQ(graph->nodes[0]->refCount(), 2);

    EXPECT_FALSE(graph->isConnect(3, 2)) << "without a road map";
    graph->createRoadMap();
    // The path is 3 to 0 over the backward road, then 0 to 2 over the forward one. Nothing leads
    // out of 2 for the return trip.
    EXPECT_TRUE(graph->isConnect(3, 2));
    EXPECT_FALSE(graph->isConnect(2, 3));
    EXPECT_FALSE(graph->isConnect(0, 4));
    EXPECT_TRUE(graph->isConnect(9, 9));
}

TEST(NaviGraph, HandsOutIdsAndSimplifies) {
    const NaviGraphRef graph = abstractGraph(3, {{0, 1, 1}, {1, 2, 1}});
    graph->roads[0].reset();
    graph->nodes[2].reset();
    graph->simplify();
    // simplify leaves nodes 0 and 1 and road 1, so the next id is 2 for both kinds, and road 1
    // moves to index 0.
    EXPECT_EQ(graph->newNodeId(), 2);
    EXPECT_EQ(graph->newRoadId(), 2);
    int index = -1;
    EXPECT_FALSE(graph->calcIdxByRoadID(0, index));
    EXPECT_TRUE(graph->calcIdxByRoadID(1, index));
    EXPECT_EQ(index, 0);

    EXPECT_EQ(graph->newTempNode()->getId(), -2);
    graph->nodes[1]->setSegLinks({4, 5});
    EXPECT_EQ(outputOf([&] { graph->printNodeInfos(); }), "-2 | \n0 | \n1 | 4 5 \n");
    EXPECT_EQ(outputOf([&] { graph->printRoadInfos(); }), "1 | 1 2 \n");

    EXPECT_THAT(idsOf(graph->resetRoads({}, false)), ElementsAre(1));
    graph->setBaseNodeId(INT_MAX);
    EXPECT_FALSE(graph->hasSpareIds(1, 0));
}

TEST(NaviGraph, TheMatrixSkipsIdsThatDoNotFit) {
    const NaviGraphRef graph = abstractGraph(2, {{0, 1, 4, NaviSegEntry::kForward, 3}, {0, 50, 1}, {-1, 0, 1}});
    graph->initVertexLen(QJRouteRoadCalcMode::kLengthTimesRank);
    // Length 4 times rank 3 gives 12 from node 0 to node 1. 1e9 marks a pair without a road, the
    // diagonal included, and the roads touching ids 50 and -1 leave no entry.
    EXPECT_THAT(graph->getVertexLen()[0], ElementsAre(1e9f, 12, 1e9f));
    EXPECT_THAT(graph->getVertexLen()[1], testing::Each(1e9f));
    graph->reset();
    EXPECT_THAT(graph->getVertexLen()[0], testing::Each(1e9f));
    graph->releaseVertexLen();
    EXPECT_THAT(graph->getVertexLen(), IsEmpty());
}

/// Region 1 with a room inside a hall, and region 0 beside it.
class GraphQueries : public testing::Test {
protected:
    GraphQueries() {
        MapBuilder map;
        FloorBuilder& floor = map.floor(1);
        floor.extent(1, rectangle(0, 0, 40, 20));
        floor.extent(0, rectangle(50, 0, 70, 20));
        floor.room(7, rectangle(0, 10, 20, 19)).pass(kEnterOnly).labelled({15, 15});
        floor.room(8, rectangle(2, 12, 6, 16)).labelled();
        floor.node(1, {5, 5}).entranceType(kWayOut).lift(kElevator, 3, {2});
        floor.node(2, {20, 5}).entranceType(3).lift(kEscalator, 4, {2});
        floor.node(3, {35, 5}).entranceType(kWayIn);
        // The floor list is empty on purpose: such a lift accepts whatever floor is asked for,
        // which the lift queries depend on.
        floor.node(4, {55, 5}).lift(kStairs, 5, {});
        floor.road(1, 2);
        floor.road(2, 3).entry(kForwardOnly);
        graph = loadGraphs(map).at(1);
    }

    NaviGraphRef graph;
    std::vector<QJNaviNode*> nodes;
    QJNaviNode* node = nullptr;
    Vec2d point;
};

TEST_F(GraphQueries, Entrances) {
    ASSERT_TRUE(graph->queryEntranceNodesByPoint({40, 5}, QJEntranceNodeType::kExit, nodes));
    EXPECT_THAT(idsOf(nodes), ElementsAre(2, 1));
    ASSERT_TRUE(graph->queryEntranceCoordByPoint({40, 5}, QJEntranceNodeType::kEntrance, point));
    EXPECT_EQ(point.x(), 35);

    // Heading along +x from (5, 0), node 1 at (5, 5) has no forward component, so node 2 wins
    // though it is farther.
    graph->queryEntranceCoordByDirect({5, 0}, {6, 0}, QJEntranceNodeType::kExit, point);
    EXPECT_EQ(point.x(), 20) << "one abeam is not ahead";
    graph->queryEntranceCoordByDirect({0, 0}, {-1, 0}, QJEntranceNodeType::kExit, point);
    EXPECT_EQ(point.x(), 5) << "the least behind";

    graph->roads.clear();
    EXPECT_FALSE(graph->queryEntranceCoordByPoint({0, 0}, QJEntranceNodeType::kExit, point));
}

TEST_F(GraphQueries, NearestRoad) {
    QJNaviRoad* road = nullptr;
    EXPECT_FALSE(graph->queryNearestSameExtentElementByPoint({55, 8}, &road, &node, point)) << "region 0";
    EXPECT_FALSE(graph->queryNearestSameExtentElementByPoint({45, 8}, &road, &node, point)) << "no region";
    ASSERT_TRUE(graph->queryNearestSameExtentElementByPoint({30, 8}, &road, &node, point));
    EXPECT_EQ(road->getId(), 2);
    EXPECT_EQ(node->getId(), 3);
    EXPECT_TRUE(samePoints({point}, {{30, 5}}));

    road = nullptr;
    // This variant looks beyond the point's own region. Road 2 ends nearer, at x = 35, but it is
    // one-way, and the answer expected is the two-way road 1.
    ASSERT_TRUE(graph->queryNearestSameExtentElementByPoint_processForbid({55, 8}, &road, &node, point));
    EXPECT_EQ(road->getId(), 1);
}

TEST_F(GraphQueries, Lifts) {
    ASSERT_TRUE(graph->queryNearestLiftNodeByPoint({10, 5}, 2, &node));
    EXPECT_EQ(node->getId(), 2) << "an escalator 10 away beats an elevator 5 away";
    // Nodes 1 and 2 list only floor 2. Node 4 would accept floor 3, but it stands outside the
    // extent passed in.
    EXPECT_FALSE(
        graph->queryNearestLiftNodeByPointAndObstructExtent({10, 5}, 3, graph->obstructExtents[0].get(), &node));
    ASSERT_TRUE(graph->queryLiftNodeByID(203, &node));
    EXPECT_EQ(node->getId(), 1);

    std::vector<float> distances;
    ASSERT_TRUE(graph->querySameExtentLiftNodesByPoint({18, 5}, 2, nodes, distances));
    EXPECT_THAT(distances, ElementsAre(2, 13));
    // nodes is not emptied between calls: it holds 2, 1, then 4 goes in front, and queryLiftNodes
    // appends 1, 2, 4.
    ASSERT_TRUE(graph->querySameExtentLiftNodesByPoint({60, 5}, 2, nodes, distances));
    ASSERT_TRUE(graph->queryLiftNodes(nodes));
    EXPECT_THAT(idsOf(nodes), ElementsAre(4, 2, 1, 1, 2, 4));
}

TEST_F(GraphQueries, Obstructs) {
    double area = -1;
    // The point is in region 1, in room 7 and on the edge of room 8. The smallest of them, 4 by 4,
    // is expected.
    EXPECT_EQ(graph->findObstruct({6, 14}, area)->getId(), 8) << "on its wall";
    EXPECT_EQ(area, 16);
    EXPECT_EQ(graph->findModel({6, 14}, area)->getId(), 7);
    EXPECT_EQ(graph->findModel({30, 14}, area), nullptr);
    EXPECT_EQ(area, 0);

    Vec2d inBoth(3, 13);
    Vec2d outside(30, 1);
    // Both points can be rewritten: the one outside the rooms becomes (4, 14), the middle of room
    // 8, and the other stays.
    EXPECT_EQ(graph->obstructOperation(inBoth, outside), 4);
    EXPECT_TRUE(samePoints({inBoth, outside}, {{3, 13}, {4, 14}}));

    graph->obstructsToZones();
    // A region's id is negated, so region 1 becomes zone -1 and stays apart from the room ids.
    EXPECT_THAT(idsOf(graph->zones), ElementsAre(-1, 0, 7, 8));
    EXPECT_EQ(graph->getZone(7)->getPass(), QJNaviPass::kEnterOnly);
}

TEST_F(GraphQueries, ACopySharesNothingAndLosesThePass) {
    const auto copy = makeNaviRef<QJNaviGraph>(graph.get());
    const Points points = pointsOf(graph->nodes);
    // A single reference means the copy made its own nodes, unlike transpose, so the original can
    // be released before the copy is read.
    EXPECT_EQ(graph->nodes[0]->refCount(), 1);
    graph.reset();
    EXPECT_TRUE(samePoints(pointsOf(copy->nodes), points));
    EXPECT_EQ(copy->obstructModels[0]->getPass(), QJNaviPass::kWalled);
    EXPECT_EQ(copy->obstructModels[0]->getArea(), 180);
}

TEST(NaviZone, KeepsLowBitsAndBounds) {
    QJNaviZone zone(1, 1, 5, rectangle(-3, -2, 10, 4));
    EXPECT_EQ(zone.getPass(), QJNaviPass::kEnterOnly);
    zone.setPass(2);
    EXPECT_EQ(zone.getPass(), QJNaviPass::kOpen);
    EXPECT_EQ(zone.getLevel(), 31);
    EXPECT_TRUE(samePoints({zone.rectMin, zone.rectMax}, {{-3, -2}, {10, 4}}));

    QJNaviZone empty(2, 1, 0, {});
    // With no corner to narrow it, the box stays at its starting limits, which differ between
    // construction and refreshBB.
    EXPECT_EQ(empty.box.zMin(), FLT_MAX);
    empty.refreshBB();
    EXPECT_EQ(empty.box._min, Vec3d(99999999.9, 99999999.9, 0));
}

TEST(NaviGeometry, SegmentsAndRings) {
    // The third point is the origin: (1, 0) cross (0, 2) = 1 * 2 - 0 * 0 = 2.
    EXPECT_EQ(Multiply({2, 1}, {1, 3}, {1, 1}), 2);
    EXPECT_TRUE(IsOnline({2, 2}, {{0, 0}, {2, 2}}));
    EXPECT_FALSE(IsOnline({3, 3}, {{0, 0}, {2, 2}}));
    EXPECT_EQ(Intersect({0, 0}, {2, 0}, {2, 0}, {2, 5}), kSegmentsMeet);
    EXPECT_EQ(Intersect({0, 0}, {2, 2}, {2, 0}, {1.5, 1}), kSegmentsApart);
    // Collinear does not mean touching: these two segments lie 7 apart.
    EXPECT_EQ(Intersect({0, 0}, {1, 0}, {8, 0}, {9, 0}), kSegmentsCollinear);

    const NaviRing square = rectangle(0, 0, 4, 4);
    EXPECT_EQ(ptInPolygon(square, Vec2d(1, 3), 4), kInsideRing);
    // The last argument limits how many corners are used, and the first three form a triangle that
    // leaves (1, 3) out.
    EXPECT_EQ(ptInPolygon(square, Vec2d(1, 3), 3), kOutsideRing);
    EXPECT_EQ(ptInPolygon(square, Vec2d(4, 2), 4), kInsideRing);

    std::vector<float> box(4);
    calc_bound_box({{-5, -3}}, box[0], box[1], box[2], box[3]);
    EXPECT_THAT(box, ElementsAre(-5, 0, -3, 0));
}

TEST(NaviObstruction, CrossingsRunFromTheSegmentsStart) {
    const QJNaviObstruction box(1, {{2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}});
    EXPECT_EQ(box.pointCount, 4U);
    // Each segment is stretched by its own span at both ends, so the first runs from (-2, 3) to
    // (10, 3) and must report x = 2 before x = 6. The old entry (9, 9) has to be gone afterwards.
    for (const Points& expected : {Points{{2, 3}, {6, 3}}, {{6, 3}, {2, 3}}, {{3, 2}, {3, 6}}, {{3, 6}, {3, 2}}}) {
        const Vec2d span = expected[1] - expected[0];
        Points crossings{{9, 9}};
        EXPECT_TRUE(box.calcSegmentCross(expected[0] - span, expected[1] + span, crossings));
        EXPECT_TRUE(samePoints(crossings, expected));
    }

    const QJNaviObstruction shorter(1, {{2, 2}, {6, 2}, {6, 6}});
    // equal is not symmetric: a ring matches a longer one that begins with the same points, but
    // not the reverse.
    EXPECT_TRUE(shorter.equal(box));
    EXPECT_FALSE(box.equal(shorter));
    EXPECT_FALSE(QJNaviObstruction(2, box.polygon).equal(box));
    EXPECT_FALSE(QJNaviObstruction(1, {{2, 2}}).isContainPoint({2, 2}));
}

}  // namespace
