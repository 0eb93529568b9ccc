/*
 * Compares planar geometry helpers with GEOS on random shapes, then pins down their edge cases
 * with small hand-made figures. The random tests run twice, around zero and around a distant
 * origin, because formulas that work near zero can lose their precision far out. The fixed cases
 * record border rules, tolerances, angle ranges and what happens to output arguments when a call
 * fails. The last test covers handing GEOS objects over to the release helpers.
 */
#include <geos/geom/CoordinateSequence.h>
#include <geos/geom/Geometry.h>

#include "GeometrySamples.h"
#include "foundation/GeosRelease.h"
#include "foundation/geometry/Planar.h"
#include "foundation/geometry/Segments.h"

namespace {

// Products of such coordinates are near 5e13, where neighbouring doubles are about 0.008 apart. A
// formula that multiplies them without first subtracting a nearby point cannot meet the tolerances
// below.
const Vec2d kFarOrigin(1.3e7, 4e6);
const std::vector<Vec2d> kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

class PlanarAgainstGeos : public testing::TestWithParam<Vec2d> {
protected:
    Vec2d somePoint() { return GetParam() + samples.point(100); }

    Samples samples;
};

INSTANTIATE_TEST_SUITE_P(NearAndFar, PlanarAgainstGeos, testing::Values(Vec2d(), kFarOrigin));

}  // namespace

TEST_P(PlanarAgainstGeos, Rings) {
    for (int round = 0; round < 300; ++round) {
        const unsigned int count = samples.integer(3, 12);
        const std::vector<Vec2d> ring = samples.star(GetParam(), 100, static_cast<int>(count));
        const Vec2d p = somePoint();
        const auto polygon = geosShape("POLYGON", ring, true);
        const auto point = geosShape("POINT", {p});

        EXPECT_NEAR(computePolygonArea(ring), polygon->getArea(), 1e-5);
        EXPECT_EQ(ptInPolygon2d(ring, p, count), polygon->contains(point.get()) ? kInsideRing : kOutsideRing);
        double distance = 0;
        ptToPolygon2d(ring, p, count, distance);
        // The distance goes to the boundary because GEOS reports 0 from a polygon to a point
        // inside it, while the helper measures to the nearest edge from either side.
        EXPECT_NEAR(distance, polygon->getBoundary()->distance(point.get()), 1e-7);
    }
}

TEST_P(PlanarAgainstGeos, Segments) {
    for (int round = 0; round < 300; ++round) {
        const Vec2d a = somePoint(), b = somePoint(), p = somePoint(), q = somePoint();
        const auto segment = geosShape("LINESTRING", {a, b});
        const double distance = segment->distance(geosShape("POINT", {p}).get());

        Vec2d nearest, foot;
        EXPECT_NEAR(ptToSegDist(p, a, b), distance, 1e-7);
        EXPECT_NEAR(pt_distance_to_line(p, a, b, nearest), distance, 1e-7);
        // The exact comparison works because a nearest point beyond an end is that end itself. The
        // foot counts as being on the segment when neither end was chosen.
        EXPECT_EQ(calc_foot_of_upright(p, a, b, foot), nearest != a && nearest != b);
        // The foot is filled in even when it falls outside the segment, so it is checked against
        // the endless line in every round.
        EXPECT_NEAR((p - foot) * unitVector(b - a), 0, 1e-7);

        const auto common = segment->intersection(geosShape("LINESTRING", {p, q}).get());
        Vec2d crossing, sameCrossing;
        ASSERT_EQ(calcCrossPoint(a, b, p, q, crossing), !common->isEmpty());
        ASSERT_EQ(calCrossLineSeg2({a, b}, {p, q}, sameCrossing), !common->isEmpty());
        // An empty GEOS geometry has no coordinate and returns a null pointer, so this must come
        // before the lines that read it.
        if (common->isEmpty()) continue;
        const Vec2d expected(common->getCoordinate()->x, common->getCoordinate()->y);
        EXPECT_LT((crossing - expected).length(), 1e-7);
        EXPECT_THAT(sameCrossing, IsAt(expected));
    }
}

TEST_P(PlanarAgainstGeos, CrossingsStayOnAxisParallelSegments) {
    for (int round = 0; round < 100; ++round) {
        const Vec2d middle = somePoint();
        const Vec2d from = middle - Vec2d(samples.real(1, 2), samples.real(1, 2));
        const Vec2d to = middle + Vec2d(samples.real(1, 2), samples.real(1, 2));
        // One half has no height and the other no width. The sloped segment meets either within 2
        // of the middle, well inside the reach of 9, so a failure can come only from rounding
        // against the range of zero size. Both argument orders are tried since either segment may
        // be the flat one.
        for (const Vec2d& half : {Vec2d(9, 0), Vec2d(0, 9)}) {
            Vec2d crossing;
            EXPECT_TRUE(calcCrossPoint2(from, to, middle - half, middle + half, crossing));
            EXPECT_TRUE(calcCrossPoint2(middle - half, middle + half, from, to, crossing));
        }
    }
}

TEST(Planar, OnlySlopedEdgesCountAsBorder) {
    // Points on the left and right edges are reported as on the ring, with a tolerance between
    // 9e-7 and 2e-6. Level edges get no such treatment: the bottom one counts as outside and the
    // top one as inside.
    const std::pair<Vec2d, RingLocation> cases[] = {
        {{1, 0.5}, kOnRing},      {{0, 0.5}, kOnRing},     {{1 + 9e-7, 0.5}, kOnRing},
        {{0.5, 0}, kOutsideRing}, {{0.5, 1}, kInsideRing}, {{1 + 2e-6, 0.5}, kOutsideRing},
    };
    for (const auto& [point, location] : cases) EXPECT_EQ(ptInPolygon2d(kUnitSquare, point, 4), location) << point.x();
    // A count of 3 leaves the triangle (0, 0), (1, 0), (1, 1), which does not hold the point. A
    // count of 99 is cut down to the four vertices there are.
    EXPECT_EQ(ptInPolygon2d(kUnitSquare, {0.2, 0.8}, 3), kOutsideRing);
    EXPECT_EQ(ptInPolygon2d(kUnitSquare, {0.2, 0.8}, 99), kInsideRing);
    // The height of 50 plays no part. The point lies on the edge x = 2, yet this function answers
    // inside rather than on the ring.
    EXPECT_EQ(ptInPolygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {2, 1, 50}, 3), kInsideRing);
}

TEST(Planar, TolerancesKeepTheirPrecision) {
    EXPECT_TRUE(isEqual(0, 9e-7f));
    // As a float, 1e-6 is about 9.99999997e-7, just under the double 1e-6. Comparing it with a
    // double limit would wrongly make it zero.
    EXPECT_FALSE(isZero(1e-6f));
    EXPECT_TRUE(isPointXYEqual({0, 0}, {0, 9.9e-7}));
    // This gap is larger than the float 1e-6 but smaller than the double, so it shows that the
    // limit has float precision even for double points.
    EXPECT_FALSE(isPointXYEqual({0, 0}, {0, 9.99999999e-7}));
}

TEST(Planar, FeetLieOnLevelAndNearlyLevelRoads) {
    Vec2d foot;
    // A foot exactly on an end still counts as on the segment.
    EXPECT_TRUE(calc_foot_of_upright({2, 1}, {0, 0}, {2, 0}, foot));
    EXPECT_FALSE(calc_foot_of_upright({1, 3}, {0, 0}, {0, 2}, foot));
    EXPECT_EQ(foot, Vec2d(0, 3));
    // The road climbs 1e-4 over a length of 20, so at 0.5 along the foot is just 2.5e-6 above the
    // start. Rounding at the distant origin must not push it off the segment.
    for (double along = 0.5; along < 20; along += 0.37) {
        EXPECT_TRUE(calc_foot_of_upright(kFarOrigin + Vec2d(along, 3), kFarOrigin, kFarOrigin + Vec2d(20, 1e-4), foot));
    }
}

TEST(Planar, Angles) {
    EXPECT_EQ(calc_rotate_angle({1, 0}, {0, 1}), 90);
    // Angles run counter-clockwise from the first vector to the second, so a quarter turn
    // clockwise is 270. Equal directions give 360 rather than 0.
    EXPECT_EQ(calc_rotate_angle({1, 0}, {0, -1}), 270);
    EXPECT_EQ(calDirectAngle({1, 1}, {2, 1}), 360);
    EXPECT_TRUE(std::isnan(calc_rotate_angle({0, 0}, {1, 0})));
    // The directions are 135 degrees apart; the result is the smaller angle between the lines, 45.
    EXPECT_NEAR(calc_angle_of_two_segments({0, 0}, {1, 0}, {5, 5}, {4, 6}), 45, 1e-9);

    Samples samples;
    for (int round = 0; round < 100; ++round) {
        const Vec2d v = samples.point(100);
        double degrees = 0;
        calIncludedAngle({}, v, v * -2, degrees);
        EXPECT_NEAR(degrees, 180, 1e-5);
        EXPECT_NEAR(calc_rotate_angle(v, v * 2), 360, 1e-5);
    }

    double direction = 0;
    // Three whole turns are taken off the angle first, which leaves a difference of 0.05 from
    // straight up.
    EXPECT_TRUE(isSameDirection({0, 0}, {0, 2}, kPi / 2 + 0.05 - 6 * kPi, direction));
    EXPECT_FALSE(isSameDirection({0, 0}, {-1, -0.01}, kPi, direction));
    EXPECT_FALSE(isSameDirection({0, 0}, {1, 0}, kInfinity, direction));
    // A point 1 away from the second segment still matches and gives 2; one 6 past the end of the
    // line gives -1.
    EXPECT_EQ(calcPtInSegIndex({{0, 0}, {10, 0}, {10, 100}}, {11, 50}), 2);
    EXPECT_EQ(calcPtInSegIndex({{0, 0}, {10, 0}}, {16, 0}), -1);
}

TEST(Planar, SegmentRelations) {
    // Segments that share just an end point, run parallel or lie apart on one line have no
    // relation. For an overlap, the two points are its ends in the direction from b1 to b2: with b
    // going from (1, 4) to (1, 2), (1, 3) comes before (1, 2).
    const struct {
        Vec2d a1, a2, b1, b2;
        SegmentsTopo expected;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {{1, 1}, {}, SegmentsTopo::kCrossing}},
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, {}},
        {{0, 0}, {4, 4}, {1, 0}, {5, 4}, {}},
        {{1, 0}, {1, 2}, {1, 3}, {1, 4}, {}},
        {{1, 0}, {1, 3}, {1, 4}, {1, 2}, {{1, 3}, {1, 2}, SegmentsTopo::kOverlapping}},
        {{0, 4}, {4, 0}, {3, 1}, {7, -3}, {{3, 1}, {4, 0}, SegmentsTopo::kOverlapping}},
        {{0, 0}, {2, 0}, {3, 0}, {1, 0}, {{2, 0}, {1, 0}, SegmentsTopo::kOverlapping}},
    };
    for (const auto& [a1, a2, b1, b2, expected] : cases) {
        const SegmentsTopo topo = calTwoSegmentsTopo(a1, a2, b1, b2);
        EXPECT_THAT(topo, testing::FieldsAre(expected.first, expected.second, expected.relation));
    }
    EXPECT_TRUE(isTwoPolygonsSeparate(kUnitSquare, {{-5, -5}, {9, -5}, {0, 9}}));
    EXPECT_FALSE(isTwoPolygonsSeparate(kUnitSquare, {{0.5, 0.5}, {9, 0}, {9, 1}}));
}

TEST(Planar, FirstCrossedEdgeAndExtent) {
    Vec2d crossing, start, end;
    int outside = -1;
    // Without a crossing, the output argument keeps its old value.
    EXPECT_FALSE(calcPolygonCrossPoint(kUnitSquare, 4, {2, 2}, {3, 3}, crossing, start, end, outside));
    EXPECT_EQ(outside, -1);
    // The segment crosses x = 0 first, but edges are tried in ring order, so the edge at x = 1
    // wins.
    ASSERT_TRUE(calcPolygonCrossPoint(kUnitSquare, 4, {-1, 0.5}, {2, 0.5}, crossing));
    EXPECT_EQ(crossing, Vec2d(1, 0.5));
    // The crossed edge is the closing one, from the last vertex back to the first.
    ASSERT_TRUE(calcPolygonCrossPoint(kUnitSquare, 4, {0.5, 0.5}, {-1, 0.5}, crossing, start, end, outside));
    EXPECT_EQ(std::tuple(start, end, outside), std::tuple(Vec2d(0, 1), Vec2d(0, 0), 0));

    // All coordinates are negative, so a maximum that started from 0 would show up here. The two
    // points are the upper left and lower right corners.
    EXPECT_THAT(calcBoundingBox({{-1, -7}, {-3, -5}}),
                testing::FieldsAre(-3, -1, -7, -5, Vec2d(-3, -5), Vec2d(-1, -7)));
}

TEST(Planar, EndlessLinesMeet) {
    Vec3d flat(0, 0, 7);
    EXPECT_FALSE(calcLineCrossPoint({0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {2, 1, 0}, flat));
    // The lines y = x and x + y = 6 meet at (3, 3), beyond the ends of both given pieces. The
    // height of 7 is left alone.
    EXPECT_TRUE(calcLineCrossPoint({0, 0, 0}, {1, 1, 0}, {6, 0, 0}, {5, 1, 0}, flat));
    EXPECT_EQ(flat, Vec3d(3, 3, 7));

    Vec3f nearest;
    // The lines pass each other 5 apart in height; the result is the point on the first line
    // closest to the second.
    calInstrectPoint({0, 0, 0}, {1, 0, 0}, {3, 1, 5}, {3, 2, 5}, nearest);
    EXPECT_THAT(nearest, IsAt(Vec3f(3, 0, 0)));
    // Parallel lines have no single closest point, and the second point of the first line is
    // returned.
    calInstrectPoint({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 1, 0}, nearest);
    EXPECT_EQ(nearest, Vec3f(1, 0, 0));
}

TEST(GeosRelease, FreesAndClears) {
    geos::geom::Geometry* geometry = geosShape("POINT", {{1, 2}}).release();
    // GEOS returns the coordinates as a separate object owned by the caller, so they are freed
    // apart from the geometry.
    geos::geom::CoordinateSequence* sequence = geometry->getCoordinates().release();
    deleteCoordinateSequence(&sequence);
    EXPECT_EQ(sequence, nullptr);
    // The pointer is null by now, and releasing it again must do nothing.
    deleteCoordinateSequence(&sequence);
    deleteGeoGeometry(geometry);
}
