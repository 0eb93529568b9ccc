/*
 * Checks how polylines are thinned out, smoothed and given headings. Short lines with round
 * coordinates are used so that each expected point can be worked out by hand from the spline
 * weights. Several helpers add to the caller's index list while the curve itself is replaced,
 * which the tests show by calling them in a row on the same vectors.
 */
#include "GeometrySamples.h"
#include "foundation/geometry/Curves.h"
#include "foundation/geometry/Simplify.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using Line = std::vector<Vec3f>;

namespace {

auto follows(const Line& expected) {
    return Pointwise(SamePlace(), expected);
}

/// Steps of length 1 that turn left by `degrees` each time.
std::vector<Vec2d> arc(int pointCount, double degrees) {
    std::vector<Vec2d> points(1);
    for (int i = 0; i + 1 < pointCount; ++i) {
        points.push_back(points.back() + Vec2d(std::cos(toRadians(i * degrees)), std::sin(toRadians(i * degrees))));
    }
    return points;
}

}  // namespace

TEST(Simplify, DropsRepeatsAndStraightRuns) {
    const std::pair<Line, Line> cases[] = {
        {{}, {}},
        {{{0, 0, 0}, {5e-4f, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}},
        {{{0, 0, 0}, {9e-4f, 0, 0}, {1.8e-3f, 0, 0}}, {{0, 0, 0}}},
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
    };
    // The line is copied out of the table because simplification works in place. In the third case
    // each step is 9e-4, so both later points go even though the last is 1.8e-3 from the first.
    // Turning straight back is not a straight run, so the fourth case stays whole.
    for (auto [line, expected] : cases) {
        std::vector<Vec3d> precise(line.begin(), line.end());
        simplifyCoords(line);
        simplifyCoords(precise);
        EXPECT_EQ(line, expected);
        EXPECT_EQ(Line(precise.begin(), precise.end()), expected);
    }

    std::vector<char> marks{1};
    // A 1 marks a point to drop: the two in the straight run and the repeated end. The first entry
    // keeps the 1 it held before the call.
    simplifyCoordsMarks({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 0}}, marks);
    EXPECT_THAT(marks, ElementsAre(1, 1, 1, 0, 1));
}

TEST(Simplify, OnlyIndicesMeasureFromTheLastPointKept) {
    std::vector<Vec2d> bend = arc(7, 6);
    std::vector<int> indices;
    // Steps head 0, 6, 12, 18, 24 and 30 degrees. At point 3 the next step heads 18 while the line
    // from point 0 heads 6; 12 exceeds the limit of 10, so the point is kept. At point 2 it was 12
    // against 3.
    calcSimplifyIndices(bend, 0.5f, 10, indices);
    EXPECT_THAT(indices, ElementsAre(0, 3, 6));
    // Here each bend is compared with its neighbour only, always 6 degrees, so just the two ends
    // survive.
    simplifyCoords(bend, 0.5f, 10);
    EXPECT_EQ(bend.size(), 2u);

    // Indices are appended, so the earlier 0, 3, 6 stay in front.
    calcSimplifyIndices(arc(2, 0), 0.5f, 10, indices);
    calcSimplifyIndices(arc(4, 0), 1.5f, 10, indices);
    EXPECT_THAT(indices, ElementsAre(0, 3, 6, 0, 2));
}

TEST(Curves, CubicSplinesOfOpenAndClosedLines) {
    const Line corner{{0, 0, 0}, {48, 0, 0}, {48, 48, 0}};
    Line curve{{9, 9, 9}};
    calcCatmullRomSpline(corner, 2, curve);
    // The curve passes through (48, 0). Each segment gives its start and one point halfway, and
    // the last vertex is not added.
    EXPECT_THAT(curve, follows({{0, 0, 0}, {25.5f, -1.5f, 0}, {48, 0, 0}, {49.5f, 22.5f, 0}}));
    calcBSpline(corner, 2, curve);
    // The B-spline cuts the corner: (0 + 4 * 48 + 48) / 6 = 40 and 48 / 6 = 8. Beyond an open end,
    // the neighbouring point is mirrored, which makes the curve start at the first vertex.
    EXPECT_THAT(curve, follows({{0, 0, 0}, {23, 1, 0}, {40, 8, 0}, {47, 25, 0}}));
    calcCatmullRomBSplineMixSpline(corner, 1, 2, 1, curve);
    // The weights 2 and 1 are not normalised: 2 * (48, 0) + (40, 8) = (136, 8).
    EXPECT_THAT(curve, follows({{0, 0, 0}, {136, 8, 0}}));

    calcBSpline({{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}, {0, 0, 0}}, 1, curve);
    // Equal first and last points close the line, so the vertex before (0, 0) is (0, 6) and the
    // result there is (1, 1).
    EXPECT_THAT(curve, follows({{1, 1, 0}, {5, 1, 0}, {5, 5, 0}, {1, 5, 0}}));
    calcBSpline({{1, 2, 3}}, 5, curve);
    EXPECT_THAT(curve, IsEmpty());
}

TEST(Curves, QuadraticSplineNeedsThreePoints) {
    Line curve{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    // Input and output are the same vector, so the points must not be overwritten while they are
    // still being read.
    EXPECT_TRUE(calBSpineTwice(curve, 2, curve));
    EXPECT_FALSE(calBSpineTwice({{0, 0, 0}, {1, 1, 1}}, 2, curve));
    EXPECT_THAT(curve, follows({{0, 0, 0}, {1, 0, 0}, {1.75f, 0.25f, 0}, {2, 2, 0}}));
}

TEST(Curves, RoundedCornersShrinkOnShortSegments) {
    Line curve;
    calcBezier(Line{{0, 0, 0}, {10, 0, 0}, {10, 2, 0}}, 2, 4.0f, curve);
    // The rounding starts 4 before the corner, at x = 6. The next segment is only 2 long and gives
    // up 0.45 of its length, 0.9, so the halfway point has y = 0.9 / 4 = 0.225.
    EXPECT_THAT(curve, follows({{0, 0, 0}, {6, 0, 0}, {9, 0.225f, 0}, {10, 2, 0}}));

    std::vector<Vec3d> precise;
    calcBezier({Vec3d(1, 2, 3)}, 2, 4.0, precise);
    EXPECT_THAT(precise, ElementsAre(Vec3d(1, 2, 3), Vec3d(1, 2, 3)));
}

TEST(Curves, RoundedPointsNameTheirCorner) {
    const Vec2d far(1.3e7, 4e6);
    const std::vector<Vec2d> line{far, far + Vec2d(5, 0), far + Vec2d(10, 0), far + Vec2d(10, 10)};
    std::vector<Vec2d> curve;
    std::vector<int> indices;
    calcBezier_s({far}, 2, 1, curve, indices);
    calcBezier_s(line, 2, 1, curve, indices);
    // The leading 0 comes from the single-point call before.
    EXPECT_THAT(indices, ElementsAre(0, 0, 1, 1, 2, 2, 3));

    indices.clear();
    calcSimplifyBezier(line, 3, 9, curve, indices);
    // The straight vertex 1 is dropped, but indices still refer to the line as passed in.
    EXPECT_THAT(indices, ElementsAre(0, 2, 2, 2, 3));
    // The radius of 9 is cut to 4.5, so the arc runs from (5.5, 0) to (10, 4.5); a third of the
    // way along it is (8, 0.5).
    EXPECT_THAT(curve.at(2), IsAt(far + Vec2d(8, 0.5)));
}

TEST(Curves, HeadingsRunCounterClockwiseFromNorth) {
    // 41 times its float reciprocal is less than 1.
    const Line line{{0, 0, 0}, {0, 41, 0}, {-1, 41, 0}, {-1, 0, 0}, {0, 1, 0}};
    // The last point has no segment of its own and repeats the heading before it.
    const std::vector<float> expected{0, 90, 180, 315, 315};
    std::vector<float> headings;
    calcVerticesAngles(line, headings);
    EXPECT_THAT(headings, Pointwise(FloatNear(1e-4f), expected));
    calcVerticesAnglesWith2PI(line, headings);
    EXPECT_THAT(headings, Pointwise(FloatNear(1e-4f), expected));
    EXPECT_FLOAT_EQ(getPosAngle({3, 0, 50}), 270);
    EXPECT_EQ(getPosAngle({0, 0, 1}), 0);

    std::vector<double> precise;
    calcVerticesAngles({Vec3d(1, 2, 3)}, precise);
    EXPECT_THAT(precise, ElementsAre(testing::DoubleNear(90, 1e-4)));
}
