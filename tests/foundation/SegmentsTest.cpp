/*
 * Checks the segment helpers: nearest points, turns and sides, crossings, cutting by a contour,
 * containment and circle outlines. The cases concentrate on contact at ends and borders, where the
 * functions follow different rules, and on whether a failed call touches its output.
 */
#include "GeometrySamples.h"
#include "foundation/geometry/Segments.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

const std::vector<Vec2d> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

}  // namespace

TEST(Segments, NearestPointSnapsToTheEnds) {
    Vec2d foot;
    // The foot is 5e-4 from the end, close enough to be replaced by the end itself.
    pt_distance_to_line({5e-4, 2}, {0, 0}, {10, 0}, foot);
    EXPECT_EQ(foot, Vec2d(0, 0));
    pt_distance_to_line({9.9995, 2}, {0, 0}, {10, 0}, foot);
    EXPECT_EQ(foot, Vec2d(10, 0));
    // A segment without length is treated as a point, and a gap of 5e-4 to it counts as none.
    EXPECT_EQ(pt_distance_to_line({1, 1.0005}, {1, 1}, {1, 1}, foot), 0);
    EXPECT_EQ(pt_distance_to_line({1, 3}, {1, 1}, {1, 1}, foot), 2);
}

TEST(Segments, TurnsAndSides) {
    // Going west and then south is a left turn, which is positive. Turning straight back gives
    // plus pi.
    EXPECT_DOUBLE_EQ(calcTurnRadian({0, 0}, {-1, 0}, {-1, -1}), kPi / 2);
    EXPECT_EQ(calcTurnRadian({1, 0}, {0, 0}, {1, 0}), kPi);
    EXPECT_EQ(calPtSide({0, 1}, {{0, 0}, {1, 0}}), kLeftOfLine);
    EXPECT_EQ(calPtSide({0, -1}, {{0, 0}, {1, 0}}), kRightOfLine);
    EXPECT_TRUE(isInLineSeg({1, 0}, {0, 0}, {2, 0}));
    EXPECT_FALSE(isInLineSeg({3, 0}, {0, 0}, {2, 0}));
}

TEST(Segments, AnEndOnTheOtherLineCountsAsContact) {
    Vec2d point;
    EXPECT_EQ(calCross({0, 0}, {2, 0}, {1, 5}, {1, 0}, point), kEndOnLine);
    EXPECT_EQ(point, Vec2d(1, 0));
    // The other segment is tested against the endless line, so an end at (3, 0) counts although
    // the first segment stops at 1.
    EXPECT_EQ(calCross({0, 0}, {1, 0}, {3, 0}, {4, 0}, point), kEndOnLine);
    EXPECT_EQ(calCross({0, 0}, {1, 0}, {0, 1}, {1, 1}, point), kNoContact);
    // No contact leaves the point from the previous call.
    EXPECT_EQ(point, Vec2d(3, 0));
    // The same touching pair that calCross reports as contact is not a crossing here.
    EXPECT_FALSE(calCrossLineSeg2({{0, 0}, {2, 0}}, {{1, 5}, {1, 0}}, point));
    EXPECT_TRUE(quickReject({0, 0}, {1, 1}, {1, 1}, {2, 2}));
}

TEST(Segments, AContourCutsASegmentThatPassesThrough) {
    std::vector<LineSeg> outside, inside;
    // An end inside the contour is refused; the segment has to enter and leave.
    EXPECT_FALSE(calCrossLineSegCircle({{5, 5}, {15, 5}}, kSquare, outside, inside));
    EXPECT_FALSE(calCrossLineSegCircle({{-5, 15}, {15, 15}}, kSquare, outside, inside));
    ASSERT_TRUE(calCrossLineSegCircle({{15, 5}, {-5, 5}}, kSquare, outside, inside));
    // Outside pieces run from the segment's ends towards the contour, so the second one points
    // against the segment.
    EXPECT_THAT(outside, ElementsAre(FieldsAre(Vec2d(15, 5), Vec2d(10, 5)), FieldsAre(Vec2d(-5, 5), Vec2d(0, 5))));
    EXPECT_THAT(inside, ElementsAre(FieldsAre(Vec2d(0, 5), Vec2d(10, 5))));
}

TEST(Segments, ContainmentTruncatesTheVertices) {
    const std::vector<Vec2d> shifted{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}};
    // Truncation turns the square into (0, 0) to (1, 1), so 0.2 is inside and 1.2 is not.
    EXPECT_TRUE(isInPolygon({0.2, 0.2}, shifted));
    EXPECT_FALSE(isInPolygon({1.2, 1}, shifted));
    EXPECT_TRUE(isInPolygon({10, 5}, kSquare));
    // These vertices do not fit into 32 bits.
    EXPECT_TRUE(isInPolygon({0, 0}, {{-1e12, -1e12}, {1e12, -1e12}, {0, 1e12}}));

    EXPECT_THAT(getPolygonInnerPt(kSquare), IsAt(Vec2d(5, 3)));
    // This ring runs clockwise, unlike the square, and the point must still fall inside.
    EXPECT_THAT(getPolygonInnerPt({{10, 0}, {0, 0}, {0, 2}, {10, 2}}), IsAt(Vec2d(5, 1.5)));
}

TEST(Segments, CircleContourStopsShortOfAFullTurn) {
    std::vector<Vec2d> contour;
    EXPECT_FALSE(generateCircleContour({0, 0}, 1, contour, 5e-4));
    EXPECT_TRUE(generateCircleContour({1, 1}, 2, contour, kPi / 2));
    // The four points do not repeat the first at the end.
    EXPECT_THAT(contour, testing::Pointwise(SamePlace(), std::vector<Vec2d>{{3, 1}, {1, 3}, {-1, 1}, {1, -1}}));
}
