/*
 * Drives buildLineMesh over hand-made and random polylines, and smoothPolyline, whose points the
 * mesh builder can take as they are. The small functions up here make the shapes and point lists
 * and hold the shared expectations, such as the radius of a tube. The mesh tests look at
 * positions, at the agreement between the vertex, texture and index lists, and at the length
 * carried in V. The smoothing tests look at how many points come out for a kind and a sample
 * count, and then at whether a mesh of the result still indexes its own vertices.
 */
#include <random>

#include "features/lines/LineMesh.h"
#include "features/lines/LineSmoothing.h"
#include "support/MapScene.h"

namespace {

using Points = std::vector<Vec3f>;
using testing::ElementsAre;

LineShape shapeOf(QJLineMode mode, QJLineType type, float width) {
    LineShape shape;
    shape.mode = mode;
    shape.type = type;
    shape.width = width;
    return shape;
}

// Steps change x and y by up to 5000 and leave z at 801. The generator comes by reference, so that
// later walks in one test continue its sequence and differ from the earlier ones.
Points randomWalk(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> step(-5000, 5000);
    Points points{{70000, -30000, 801}};
    while (static_cast<int>(points.size()) < count)
        points.push_back(points.back() + Vec3f(step(random), step(random), 0));
    return points;
}

// Point i has x = 100 * i while y swings between 0 and 3000, so x alone tells how far along the
// line a point lies. The smoothing test uses this to see where a line was cut.
Points zigzag(int count) {
    Points points;
    for (int i = 0; i < count; ++i) points.emplace_back(i * 100, i % 2 * 3000, 0);
    return points;
}

auto isAt(float x, float y, float z = 0) {
    return IsNear(Vec3f(x, y, z), 0.01);
}

// Vertices come in rings of 11 for each point, so vertex 25 belongs to point 2. The radius may be
// off by one percent. A failed ASSERT leaves this helper only, and the calling test goes on.
void expectRoundTube(const Points& points, const LineMesh& mesh, float radius) {
    ASSERT_EQ(mesh.vertices.size(), points.size() * 11);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        ASSERT_NEAR((mesh.vertices[i] - points[i / 11]).length(), radius, radius / 100) << "vertex " << i;
    }
}

// Each row gives the V that one scene unit adds. Images use imageAspect / width, 3 / 500. The
// outer colour strip uses 1 / 800, from keepScaleFactor 2 * width 500 * 0.8, and its U overshoots
// 0 and 1 by an eighth at either side. The remaining rows use the dash period of 1600.
TEST(LineMesh, EveryBuilderKeepsItsListsConsistentAndMeasuresLengthInV) {
    const struct {
        QJLineMode mode;
        QJLineType type;
        size_t verticesPerPoint;
        double vPerUnit;
        float firstU, lastU;
    } builders[] = {
        {QJLineMode::kPixel, QJLineType::kImage, 1, 1 / 1600.0, 0, 0},
        {QJLineMode::kStrip, QJLineType::kDashes, 2, 1 / 1600.0, 0, 0},
        {QJLineMode::kStrip, QJLineType::kImage, 2, 3 / 500.0, 0, 1},
        {QJLineMode::kStrip, QJLineType::kOuterColor, 2, 1 / (2 * 500 * 0.8), -0.125f, 1.125f},
        {QJLineMode::kTube, QJLineType::kOuterColor, 11, 1 / 1600.0, 0, 0},
        {QJLineMode::kTube, QJLineType::kImage, 11, 3 / 500.0, 0, 2},
    };
    std::mt19937 random(7);
    for (const auto& builder : builders) {
        // The pointer difference is the row's index, which names the failing builder in the
        // output.
        SCOPED_TRACE(&builder - builders);
        LineShape shape = shapeOf(builder.mode, builder.type, 500);
        shape.dashPeriod = 1600;
        shape.imageAspect = 3;
        shape.keepScaleFactor = 2;
        for (const int count : {2, 3, 40}) {
            const Points points = randomWalk(random, count);
            const LineMesh mesh = buildLineMesh(points, shape);
            const size_t perPoint = builder.verticesPerPoint;
            const bool isTube = builder.mode == QJLineMode::kTube;
            ASSERT_EQ(mesh.vertices.size(), count * perPoint);
            ASSERT_EQ(mesh.textureCoords.size(), mesh.vertices.size());
            // A tube has 60 indices for a segment, which fits ten sides of two triangles between
            // rings of 11 vertices: 40 points give 60 * 39 = 2340. The other builders list as many
            // indices as vertices.
            EXPECT_EQ(mesh.indices.size(), isTube ? 60 * (count - 1) : mesh.vertices.size());
            // Equality proves two things: no index points past the end, and the last vertex is in
            // use.
            EXPECT_EQ(*std::max_element(mesh.indices.begin(), mesh.indices.end()), mesh.vertices.size() - 1);
            EXPECT_NEAR(mesh.textureCoords.front().x(), builder.firstU, 1e-6);
            EXPECT_NEAR(mesh.textureCoords.back().x(), builder.lastU, 1e-6);
            if (isTube) expectRoundTube(points, mesh, 250);

            double length = 0;
            for (size_t i = 0; i < mesh.vertices.size(); ++i) {
                const size_t point = i / perPoint;
                // The length grows only at the first vertex of a point. With two vertices a point,
                // i = 4 adds the segment from point 1 to point 2 and i = 5 adds nothing. Summing
                // in double keeps the expected value ahead of the float mesh in precision.
                if (point > 0 && i % perPoint == 0) length += Vec3d(points[point] - points[point - 1]).length();
                ASSERT_NEAR(mesh.textureCoords[i].y(), length * builder.vPerUnit, 0.005);
                // Compared exactly, since the vertices of a point must share the one V that
                // pointVs holds for it.
                ASSERT_EQ(mesh.textureCoords[i].y(), mesh.pointVs[point]);
            }
        }
    }
}

// The path runs along +x and turns to +y, so its right side starts at y = -100. The solid strip
// keeps half its width along the bisector of the corner, 100 / sqrt(2) = 70.71 in x and y. The
// image strip goes to where the offset edges cross, (900, 100) and (1100, -100), about 141 from
// the corner.
TEST(LineMesh, PlainStripsStartOnTheRightAndMitredOnesOnTheLeft) {
    const Points corner{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    EXPECT_THAT(buildLineMesh(corner, shapeOf(QJLineMode::kStrip, QJLineType::kSolid, 200)).vertices,
                ElementsAre(isAt(0, -100), isAt(0, 100), isAt(1070.71f, -70.71f), isAt(929.29f, 70.71f),
                            isAt(1100, 1000), isAt(900, 1000)));
    EXPECT_THAT(
        buildLineMesh(corner, shapeOf(QJLineMode::kStrip, QJLineType::kImage, 200)).vertices,
        ElementsAre(isAt(0, 100), isAt(0, -100), isAt(900, 100), isAt(1100, -100), isAt(900, 1000), isAt(1100, 1000)));
}

// The three last points go straight on, turn almost back, and repeat the corner. Straight edges
// are parallel, the near reversal would cross some 20000 units away, and a repeated point has no
// direction. In all three the join falls back to the incoming segment's normal.
TEST(LineMesh, AJoinWithoutANearCrossingEndsTheIncomingEdge) {
    for (const Vec3f& last : {Vec3f(2000, 0, 0), Vec3f(0, 10, 0), Vec3f(1000, 0, 0)}) {
        const LineMesh mesh =
            buildLineMesh({{0, 0, 0}, {1000, 0, 0}, last}, shapeOf(QJLineMode::kStrip, QJLineType::kImage, 200));
        EXPECT_THAT(mesh.vertices[2], isAt(1000, 100));
        EXPECT_THAT(mesh.vertices[3], isAt(1000, -100));
    }
}

// A vertical line has no direction in x and y from which a sideways offset could be taken. The
// flag makes x the sideways axis, and the sign of the first vertex depends on the type as it does
// for flat strips.
TEST(LineMesh, CrossLinesSpreadAlongX) {
    const Points upright{{0, 0, 0}, {0, 0, 4000}};
    for (const QJLineType type : {QJLineType::kSolid, QJLineType::kImage, QJLineType::kOuterColor}) {
        LineShape shape = shapeOf(QJLineMode::kStrip, type, 200);
        shape.isCrossLine = true;
        const float first = type == QJLineType::kSolid ? -100 : 100;
        EXPECT_THAT(buildLineMesh(upright, shape).vertices,
                    ElementsAre(isAt(first, 0), isAt(-first, 0), isAt(first, 0, 4000), isAt(-first, 0, 4000)));
        shape.mode = QJLineMode::kTube;
        expectRoundTube(upright, buildLineMesh(upright, shape), 100);
    }
}

// The exact list repeats its start, its corner and its end, so zero-length segments occur in each
// position where a ring needs a direction.
TEST(LineMesh, ATubeKeepsItsWidthPastRepeatedPoints) {
    std::mt19937 random(3);
    const LineShape shape = shapeOf(QJLineMode::kTube, QJLineType::kSolid, 500);
    const Points exact{{0, 0, 0}, {0, 0, 0}, {900, 0, 0}, {900, 0, 0}, {900, 900, 0}, {900, 900, 0}};
    const Points scattered = smoothPolyline(randomWalk(random, 30), {QJLineSmooth::kBezier, 0, 0}, 1000).points;
    for (const Points& points : {exact, scattered}) expectRoundTube(points, buildLineMesh(points, shape), 250);
}

TEST(LineMesh, IsEmptyWhereNoBuilderApplies) {
    const Points two{{0, 0, 0}, {1000, 0, 0}};
    for (const LineMesh& mesh : {buildLineMesh(two, shapeOf(QJLineMode{3}, QJLineType::kSolid, 1)),
                                 buildLineMesh(two, shapeOf(QJLineMode::kStrip, QJLineType{9}, 1)),
                                 buildLineMesh(two, shapeOf(QJLineMode::kStrip, QJLineType{-1}, 1)),
                                 buildLineMesh({two[0]}, shapeOf(QJLineMode::kPixel, QJLineType::kSolid, 1))}) {
        // The sizes are added up, so a single comparison fails if one of the lists has an entry.
        EXPECT_EQ(mesh.vertices.size() + mesh.textureCoords.size() + mesh.indices.size(), 0);
    }
}

// The point at x = 2000 lies on the straight run from 0 to 4000, so the simplified count is 3 for
// each kind, even for the unknown kind 6 that returns no points. Without smoothing all 4 points
// come back.
TEST(LineSmoothing, SamplesAsItsKindSays) {
    const Points points{{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {4000, 4000, 0}};
    const struct {
        QJLineSmooth type;
        unsigned count;
        size_t expected;
    } cases[] = {
        {QJLineSmooth::kNone, 0, 4},         {QJLineSmooth::kBSpline, 0, 30}, {QJLineSmooth::kCatmullRom, 4, 8},
        {QJLineSmooth::kBezier, 0, 17},      {QJLineSmooth::kBezier, 4, 6},   {QJLineSmooth::kQuadraticBSpline, 4, 6},
        {QJLineSmooth::kMixedSpline, 4, 30}, {QJLineSmooth{6}, 0, 0},
    };
    for (const auto& [type, count, expected] : cases) {
        const SmoothedLine line = smoothPolyline(points, {type, count}, 1000);
        EXPECT_EQ(line.points.size(), expected) << static_cast<int>(type);
        EXPECT_EQ(line.simplifiedCount, 3);
    }
    // The default kind starts its curve 1000 units before the corner at x = 4000.
    EXPECT_THAT(smoothPolyline(points, {}, 1000).points[1], isAt(3000, 0));
    EXPECT_EQ(smoothPolyline({points[0], points[1]}, {QJLineSmooth::kQuadraticBSpline}, 1000).points.size(), 2);
}

TEST(LineSmoothing, GivesUpSamplesBeforeItCutsALine) {
    const size_t limit = maxLinePoints(QJLineMode::kTube);
    for (int kind = 0; kind <= static_cast<int>(QJLineSmooth::kMixedSpline); ++kind) {
        // 5957 rings of 11 vertices make 65527, the last full ring below 65536. The other counts
        // lie well under, at about half, and above that.
        for (const int corners : {500, 2900, 5957, 7000}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", corners " << corners);
            const Points points = zigzag(corners);
            const Points smoothed = smoothPolyline(points, {QJLineSmooth{kind}}, limit).points;
            ASSERT_LE(smoothed.size(), limit);
            // A line within the limit must end near its own last corner, 49900 for 500 corners. A
            // longer one ends near corner limit - 1. The tolerance of 100 is one step in x.
            EXPECT_NEAR(smoothed.back().x(), points[std::min<size_t>(corners, limit) - 1].x(), 100);

            const LineMesh mesh = buildLineMesh(smoothed, shapeOf(QJLineMode::kTube, QJLineType::kSolid, 10));
            // Indices that wrapped around in a narrow type would make the highest index smaller
            // than the last vertex.
            EXPECT_EQ(*std::max_element(mesh.indices.begin(), mesh.indices.end()), mesh.vertices.size() - 1);
        }
    }
    // A sample count this large overflows as soon as it is multiplied by a segment count in 32
    // bits.
    EXPECT_LE(smoothPolyline(zigzag(2), {QJLineSmooth::kBSpline, UINT_MAX}, limit).points.size(), limit);
}

}  // namespace
