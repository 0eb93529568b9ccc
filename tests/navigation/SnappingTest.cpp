/*
 * Checks how positions are moved onto roads and onto routes, on one small floor that is loaded
 * from a built map. The first fixture builds both the controller and the constraint from the same
 * graphs, so a route query and a snap work on the same floor. The constraint remembers earlier
 * positions, so the order of calls within a test is part of its input. The derived fixture follows
 * a route of several legs and reads back the snapped point and the progress along the route.
 */
#include <random>

#include "NaviFixtures.h"
#include "navigation/route/QJNaviController.h"
#include "navigation/snapping/QJNaviConstraint.h"
#include "navigation/snapping/QJNavigationResultConstraint.h"

using testing::FloatNear;

namespace {

constexpr SnapResult kSnapped = SnapResult::kSnapped;
constexpr SnapResult kNothing = SnapResult::kNothingToSnapTo;

/// Floor 1: region 1 with a T of roads, region 2 with one road, and region 0 with one.
class Snapping : public testing::Test {
protected:
    static NaviGraphMap build() {
        MapBuilder map;
        FloorBuilder& floor = map.floor(1);
        floor.extent(1, rectangle(-5, -5, 45, 25));
        floor.walk({{0, 0}, {40, 0}});
        floor.walk({{20, 1}, {20, 20}});
        floor.extent(2, rectangle(45.5, -5, 70, 25));
        floor.walk({{40, 0}, {60, 0}, {60, 20}});
        floor.extent(0, rectangle(80, -5, 99, 25));
        floor.walk({{85, 0}, {95, 0}});
        return loadGraphs(map);
    }

    // The point comes in by value and the constraint moves it in place, so the result is the
    // snapped point, or the input if there was nothing to snap to.
    Vec2d snap(Vec2d point, SnapResult expected = kSnapped, int floor = 1) {
        EXPECT_EQ(constraint.pathConstraint(floor, {-99, -99}, point), expected);
        return point;
    }

    const NaviGraphMap graphs = build();
    QJNaviController controller{graphs};
    QJNaviConstraint constraint{graphs};
    float distance = -1;
    int index = -1;
};

TEST_F(Snapping, ARoadAlongTheWalkBeatsANearerOneAcrossIt) {
    // A braced list is evaluated from left to right, so the three snaps form one walk. At (19, 2)
    // the crossing road is 1 away and the followed one 2, yet the walk stays on the latter.
    EXPECT_TRUE(samePoints({snap({10, 2}), snap({14, 2}), snap({19, 2})}, {{10, 0}, {14, 0}, {19, 0}}));
    EXPECT_TRUE(samePoints({snap({19.8, 2})}, {{20, 2}})) << "until that one has been nearer for long enough";
}

TEST_F(Snapping, APositionWithNoRoadToSnapToEndsTheWalk) {
    snap({10, 2});
    // The gap between the regions that end at x = 70 and begin at x = 80.
    EXPECT_EQ(snap({75, 1}, kNothing), Vec2d(75, 1));
    EXPECT_TRUE(samePoints({snap({19.8, 2})}, {{20, 2}})) << "the nearest road, as for a first position";
    EXPECT_TRUE(samePoints({snap({19.8, 4})}, {{20, 4}})) << "and the walk goes on from there";
}

TEST_F(Snapping, OnlyRoadsWhollyInThePositionsRegionCount) {
    // The road from (40, 0) to (60, 0) is only 1 away from (47, 1), but it runs from region 1 into
    // region 2. The next candidate is the road at x = 60, which is 13 away.
    EXPECT_TRUE(samePoints({snap({47, 1}), snap({44, 1}), snap({47, 1})}, {{60, 1}, {40, 0}, {60, 1}}));
    EXPECT_EQ(snap({75, 1}, kNothing), Vec2d(75, 1));
    EXPECT_EQ(snap({90, 1}, kNothing), Vec2d(90, 1));
    EXPECT_EQ(snap({10, 1}, kNothing, 2), Vec2d(10, 1));
    EXPECT_EQ(QJCreateNaviConstraint({}), nullptr);

    std::vector<QJConstraintPara> paras;
    QJNaviConstraint::clacConstraintParameters(graphs.at(1).get(), {47, 1}, paras);
    ASSERT_EQ(paras.size(), graphs.at(1)->roads.size());
    // The one road that qualifies comes first; the entries after it keep a null road.
    EXPECT_EQ(paras[0].distance, 13);
    EXPECT_EQ(paras[1].road, nullptr);
}

TEST_F(Snapping, TheJointsOfAQueryAreNoRoads) {
    for (const double x : {8, 9, 10}) {
        ASSERT_EQ(controller.routeCalculate(1, {x, -4}, 1, {30, -4}, {}), Code::kSuccess);
        // A joint from (x, -4) straight to the road would pass 0.1 from this position, against 3
        // for the road itself, so it would win if it counted.
        EXPECT_TRUE(samePoints({snap({x + 0.1, -3})}, {{x + 0.1, 0}}));
    }
}

TEST(SnappingOnAGrid, TheFirstSnapIsTheNearestPointOfAnyRoad) {
    MapBuilder map(kPackedDataVersion, kFarOrigin);
    map.floor(1).roomGrid(16);
    const NaviGraphMap graphs = loadGraphs(map);
    std::mt19937 random(2);
    for (int trial = 0; trial < 200; ++trial) {
        const Vec2d position = map.at(0.5 + random() % 4000 * 0.01, 0.5 + random() % 4000 * 0.01);
        double nearest = INFINITY;
        for (const auto& road : graphs.at(1)->roads) {
            nearest = std::min(nearest, ptToSegDist(position, road->getStartPoint(), road->getEndPoint()));
        }
        Vec2d snapped = position;
        // Each trial needs a new constraint, because history could favour the road of the trial
        // before.
        ASSERT_EQ(QJCreateNaviConstraint(graphs)->pathConstraint(1, position, snapped), kSnapped);
        EXPECT_NEAR((snapped - position).length(), nearest, 0.001);
    }
}

TEST_F(Snapping, OntoARouteWithAndWithoutHistory) {
    const Points hairpin{{0, 0}, {20, 0}, {20, 4}, {0, 4}};
    const auto withHistory = [&](int floor, Vec2d point) {
        EXPECT_EQ(constraint.naviConstraint(hairpin, floor, {}, point, distance, index), kSnapped);
        return point;
    };
    // At (6, 2.5) the upper side is nearer, 1.5 against 2.5, but over both positions the lower
    // side has 0.5 + 2.5 = 3 and the upper 3.5 + 1.5 = 5.
    EXPECT_TRUE(samePoints({withHistory(1, {5, 0.5}), withHistory(1, {6, 2.5})}, {{5, 0}, {6, 0}}));
    EXPECT_EQ(distance, 3) << "summed";
    EXPECT_TRUE(samePoints({withHistory(2, {7, 1.9})}, {{7, 0}})) << "another floor starts afresh";
    constraint.resetNaviConstraint();
    // Had the position at 1.9 still counted, the lower side would win with 3.95 against 4.05.
    EXPECT_TRUE(samePoints({withHistory(2, {7, 2.05})}, {{7, 4}}));

    Vec2d point(6, 2);
    EXPECT_EQ(constraint.naviConstraint_s({{1, 1}}, 1, {}, point, distance, index), kNothing);
    EXPECT_EQ(constraint.naviConstraint({{1, 1}}, 1, {}, point, distance, index), kNothing);
    // The distance of 2 also shows that the two failed calls left the point where it was.
    EXPECT_EQ(constraint.naviConstraint_s(hairpin, 1, {}, point, distance, index), kSnapped);
    EXPECT_EQ(std::tuple(point.y(), distance, index), std::tuple(0.0, 2.0f, 0)) << "the first of equals";
}

TEST_F(Snapping, SelectsTheNearestLegThatStartsInTheRegion) {
    const std::vector<QJRouteCalcResult> legs{QJRouteCalcResult(2, {{40, 5}, {44, 5}}), QJRouteCalcResult(1, {{44, 5}}),
                                              QJRouteCalcResult(1, {{46, 5}, {60, 5}}),
                                              QJRouteCalcResult(1, {{0, 0}, {40, 0}})};
    // Leg 1 is at distance 0 but has a single point, and leg 2 starts at x = 46, in region 2.
    // Without graphs there are no regions to tell apart, so leg 2 wins.
    EXPECT_EQ(QJNaviConstraint::QJRouteCalcResult_select(graphs, legs, 1, {44, 5}), 3);
    EXPECT_EQ(QJNaviConstraint::QJRouteCalcResult_select({}, legs, 1, {44, 5}), 2);
    EXPECT_EQ(QJNaviConstraint::QJRouteCalcResult_select(graphs, legs, 3, {44, 5}), -1);

    const QJNaviRoad road(1, 1, {0, 0}, 2, {4, 4});
    // With y far outside in both calls, x decides: 2 lies within 0 to 4 and 5 does not.
    EXPECT_FALSE(QJNaviConstraint::outRoad(&road, {2, 99}));
    EXPECT_TRUE(QJNaviConstraint::outRoad(&road, {5, 99}));
}

class FollowingARoute : public Snapping {
protected:
    static QJRouteCalcResult leg(int floor, double length, const Points& points) {
        QJRouteCalcResult result(floor, points);
        result.length = length;
        return result;
    }

    // Clearing the info first ensures that what a test reads was written by this call. The snapped
    // point replaces the position in `at`.
    SnapResult follow(int floor, const Vec2d& position) {
        at = {floor, position};
        info = {};
        return follower.naviConstraint(at, info);
    }

    QJNavigationResultConstraint follower{
        &controller.floorPlanners(),
        {},
        {},
        {leg(1, 40, {{0, 0}, {10, 0}, {20, 0}, {20, 20}}), leg(1, 0, {{20, 20}}), leg(2, 0, {}),
         leg(2, 10, {{20, 20}, {30, 20}}), leg(1, 20, {{46, 20}, {46, 0}})},
        {0.5f, 10, 2, 0}};
    QJConstraintPoint at;
    QJNaviConstraintInfo info;
};

TEST_F(FollowingARoute, TellsTheLegTheVertexAndTheLengthLeft) {
    ASSERT_EQ(follow(1, {12, 1}), kSnapped);
    EXPECT_TRUE(samePoints({at.point}, {{12, 0}}));
    // What is left is 40 - 12 = 28 on this leg, then 0, 0, 10 and 20 for the others: 58.
    EXPECT_THAT(info, testing::FieldsAre(1, 58, 0, 0));

    follow(1, {21, -1});
    EXPECT_LT((at.point - Vec2d(19.5, 0.5)).length(), 0.1) << "on the rounded corner";

    follow(1, {44, 15});
    // The leg at x = 46 is 2 away, the one at x = 20 is 24 away. The vertex is 1 on the second
    // straight, so the point (10, 0) within the first one is not counted.
    EXPECT_THAT(info, testing::FieldsAre(FloatNear(24, 0.02f), FloatNear(35, 0.1f), 0, 1))
        << "the nearer leg is in another region";
    follow(2, {24, 21});
    EXPECT_THAT(info, testing::FieldsAre(1, 26, 3, 0)) << "two points, on a floor without a planner";
    follow(1, {48, 5});
    EXPECT_THAT(info, testing::FieldsAre(2, 5, 4, 0));
}

TEST_F(FollowingARoute, OutsideEveryLegsRegionOnlyTheFirstFixOfAFloorSnaps) {
    ASSERT_EQ(follow(1, {90, 15}), kSnapped);
    // The distance is 90 - 20 = 70, although the leg at x = 46 is nearer.
    EXPECT_THAT(info, testing::FieldsAre(FloatNear(70, 0.02f), FloatNear(35, 0.2f), 0, 1));

    EXPECT_EQ(follow(1, {90, 15}), kNothing);
    EXPECT_EQ(at.point, Vec2d(90, 15));
    // Even without a snap the length is filled in, here with the whole route: 40 + 10 + 20.
    EXPECT_EQ(info.remainLength, 70);
    follower.resetNaviConstraint();
    EXPECT_EQ(follow(1, {90, 15}), kSnapped);
    EXPECT_EQ(follow(3, {0, 0}), kNothing);

    EXPECT_EQ(follower.naviConstraint(SegmentCandidates(), at, distance, index), kNothing);
    EXPECT_FALSE(pointInGroupExtent(&controller.floorPlanners(), 1, {0, 0}, {50, 0}));
    EXPECT_TRUE(pointInGroupExtent(nullptr, 1, {0, 0}, {50, 0}));
}

}  // namespace
