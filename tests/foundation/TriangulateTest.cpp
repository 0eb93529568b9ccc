/*
 * Runs the ring clean-up helpers and three triangulators on hand-made rings, random polygons and
 * random junk. In a list of rings the first is the outline and the rest are holes, and indices
 * number the points of the rings one after another. Results are judged by triangle count and
 * summed area, or on junk just by ending with indices that can be looked up. The functions may
 * rewrite the rings they get, so areas are measured on those same rings after the call.
 */
#include <numeric>
#include <random>

#include "GeometrySamples.h"
#include "foundation/triangulation/SpareTriangulators.h"
#include "foundation/triangulation/Triangulate.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Indices = std::vector<unsigned short>;
using Ring = std::vector<Vec3f>;

namespace {

Ring flat(std::initializer_list<Vec2f> points) {
    Ring ring;
    for (const Vec2f& point : points) ring.emplace_back(point, 0);
    return ring;
}

// Runs counterclockwise when left < right and bottom < top, so an outline and a hole made here
// turn the same way.
Ring rectangle(float left, float bottom, float right, float top) {
    return flat({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

Ring circle(int pointCount) {
    Ring ring;
    for (int i = 0; i < pointCount; ++i) {
        ring.emplace_back(Vec3d(std::cos(2 * kPi * i / pointCount), std::sin(2 * kPi * i / pointCount), 0));
    }
    return ring;
}

// Expects the return value 1 even for rings that give no triangles. The stale 7 shows whether the
// triangulator drops earlier contents. At least one ring must be present, though it may be empty.
Indices clipEars(Rings& rings) {
    Indices indices{7};
    EXPECT_EQ(
        TriangulateProcessWithHolesEarclip(rings[0], rings.data() + 1, static_cast<int>(rings.size()) - 1, indices), 1);
    return indices;
}

// Hands on the caller's indices as they are, because a refusal must leave them alone while a
// success must replace them.
bool partition(Rings& rings, Indices& indices) {
    return TriangulateProcessWithHoles(rings[0], rings.data() + 1, static_cast<int>(rings.size()) - 1, indices);
}

// Sums magnitudes, so triangles of opposite direction cannot cancel out; direction has to be
// checked separately.
double totalArea(const Rings& rings, const Indices& indices) {
    const std::vector<double> areas = triangleAreas(rings, indices);
    return std::accumulate(areas.begin(), areas.end(), 0.0,
                           [](double sum, double area) { return sum + std::abs(area); });
}

// Each hole adds two triangles to the usual n - 2: four rectangles, one of them the outline, have
// 16 points and give 16 + 2 * 3 - 2 = 20. An overlap raises the summed area and a gap lowers it.
void expectCovered(const Rings& rings, const Indices& indices) {
    size_t pointCount = 0;
    for (const Ring& ring : rings) pointCount += ring.size();
    EXPECT_EQ(indices.size() / 3, pointCount + 2 * (rings.size() - 1) - 2);
    EXPECT_NEAR(totalArea(rings, indices), areaOf(rings), 1e-4);
}

}  // namespace

TEST(Rings, LoseEveryLaterVisitOfAPoint) {
    // Two of the seven points go: -0.0f equals 0, and the last point repeats the second. The NaN
    // points both stay because NaN differs from itself, and z alone is enough to tell points
    // apart.
    Ring ring{{0, 0, 0}, {1, 0, 0}, {-0.0f, 0, 0}, {1, 0, 5}, {kNaN, 0, 0}, {kNaN, 0, 0}, {1, 0, 0}};
    delReduplicatePoint(ring);
    ASSERT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring[2], Vec3f(1, 0, 5));
    EXPECT_TRUE(isExsit(ring, {1, 0, 5}));
    EXPECT_FALSE(isExsit(ring, {1, 0, 4}));
}

TEST(Rings, KeepTheFirstVisitsInOrder) {
    // Few distinct points, so that most are repeats and the set's probes run long.
    std::mt19937 random(7);
    // There are 13 * 13 = 169 possible points for 3000 draws.
    std::uniform_int_distribution<int> coordinate(-6, 6);
    Ring ring;
    for (int i = 0; i < 3000; ++i) ring.emplace_back(coordinate(random), coordinate(random), 0);

    // A slow linear search builds the expected ring, keeping the first visit of each point.
    Ring firstVisits;
    for (const Vec3f& point : ring) {
        if (!isExsit(firstVisits, point)) firstVisits.push_back(point);
    }
    delReduplicatePoint(ring);
    EXPECT_EQ(ring, firstVisits);
}

TEST(Rings, TurnAlsoWhenTheLeftmostCornerIsFlat) {
    // Clockwise, with (0, 5) in the middle of the left edge. The turn there is zero, so the sign
    // of that one leftmost corner cannot tell the direction.
    Ring ring = flat({{0, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    makeVerticesCCW(ring);
    EXPECT_EQ(Area(ring), 100);
    // Puts another point first without changing the shape or the direction.
    std::rotate(ring.begin(), ring.end() - 1, ring.end());
    makeVerticesCW(ring);
    EXPECT_EQ(Area(ring), -100);
}

TEST(Earclip, CleansTheRingAndCutsInAFixedOrder) {
    // A clockwise square closed by repeating its first point. The repeat is dropped and the ring
    // reversed in place, and the indices refer to that new order.
    Ring ring = flat({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    Indices indices;
    TriangulateProcessEarclip(ring, indices);
    EXPECT_EQ(ring, flat({{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_THAT(indices, ElementsAre(2, 3, 0, 0, 1, 2));
}

TEST(Earclip, CoversPolygonsWithHolesCounterClockwise) {
    Samples samples;
    for (int round = 0; round < 300; ++round) {
        Rings rings = samples.polygon(samples.integer(12, 130), samples.integer(0, 9));
        // Alternates the direction of the outline, since the triangles must come out
        // counterclockwise either way.
        if (round % 2 == 0) std::reverse(rings[0].begin(), rings[0].end());
        const Indices indices = clipEars(rings);
        expectCovered(rings, indices);
        EXPECT_THAT(triangleAreas(rings, indices), Each(testing::Gt(0)));
    }
}

TEST(Earclip, OddHoles) {
    // The holes are empty, a single point, outside the outline, touching its left edge, and
    // sharing its corner. The last two cover 2 and 6 of the 100. These small whole coordinates
    // give exact areas, so no tolerance is needed.
    const std::pair<Ring, double> cases[] = {
        {{}, 100},
        {flat({{3, 4}}), 100},
        {rectangle(-9, 2, -7, 4), 100},
        {flat({{0, 5}, {2, 4}, {2, 6}}), 98},
        {flat({{0, 0}, {4, 2}, {2, 4}}), 94},
    };
    for (const auto& [hole, area] : cases) {
        Rings rings{rectangle(0, 0, 10, 10), hole};
        const Indices indices = clipEars(rings);
        EXPECT_EQ(totalArea(rings, indices), area);
        // For a single-point hole, index 4 is the hole itself, after outline corners 0 to 3; it
        // must be used although it takes no area.
        EXPECT_TRUE(hole.size() != 1 || std::count(indices.begin(), indices.end(), 4) > 0);
    }
}

TEST(Earclip, GivesNothingForUnusableRings) {
    // Too few points, points on one line, a NaN, an infinity, and 65535 + 2 = 65537 points, one
    // more than an unsigned short can number.
    Rings cases[] = {
        {{}},
        {flat({{0, 0}, {1, 1}})},
        {flat({{0, 0}, {1, 1}, {2, 2}})},
        {flat({{kNaN, 0}, {1, 0}, {1, 1}, {0, 1}})},
        {rectangle(0, 0, 9, 9), flat({{1, 1}, {2, kInfinity}, {2, 1}})},
        {circle(65535), flat({{0, 0}, {0.5f, 0}})},
    };
    for (Rings& rings : cases) EXPECT_THAT(clipEars(rings), IsEmpty());
}

TEST(Earclip, EndsOnJunk) {
    Rings tangled{flat({{1, 4}, {4, 1}, {4, 0}, {3, 5}}), flat({{5, 1}, {2, 3}}), flat({{5, 4}, {3, 2}})};
    // Tangled rings have no right area, so the areas are dropped and just the lookup of the
    // indices matters.
    EXPECT_NO_THROW(triangleAreas(tangled, clipEars(tangled)));

    Samples samples;
    for (int round = 0; round < 5000; ++round) {
        Rings rings = round % 100 == 0 ? samples.junk(70, 12) : samples.junk(6, 5);
        ASSERT_NO_THROW(triangleAreas(rings, clipEars(rings)));
    }
}

TEST(PlainEarClipping, AppendsCounterClockwiseTriangles) {
    Indices indices;
    EXPECT_TRUE(TriangulateProcess(rectangle(0, 0, 1, 1), indices));
    EXPECT_TRUE(TriangulateProcess(flat({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), indices));
    EXPECT_FALSE(TriangulateProcess(flat({{0, 0}, {1, 1}, {2, 2}}), indices));
    EXPECT_FALSE(TriangulateProcess({}, indices));
    // Both squares number their points from 0, with no offset for indices already there, and the
    // clockwise one is turned by index order alone. The two refused calls add nothing.
    EXPECT_THAT(indices, ElementsAre(3, 0, 1, 1, 2, 3, 0, 3, 2, 2, 1, 0));

    Samples samples;
    for (int round = 0; round < 50; ++round) {
        Rings rings = samples.polygon(samples.integer(12, 60), 0);
        // Near 4e6 floats are 0.25 apart, and products of two such coordinates about a million
        // apart, so areas taken from raw float products would be lost. The expected area uses the
        // moved points too.
        for (Vec3f& point : rings[0]) point += Vec3f(4e6f, 4e6f, 0);
        indices.clear();
        EXPECT_TRUE(TriangulateProcess(rings[0], indices));
        expectCovered(rings, indices);
    }
}

TEST(MonotonePartition, CoversPolygonsWithHoles) {
    Samples samples;
    Indices indices{7};
    for (int round = 0; round < 200; ++round) {
        Rings rings = samples.polygon(samples.integer(12, 130), samples.integer(0, 9));
        ASSERT_TRUE(partition(rings, indices));
        expectCovered(rings, indices);
    }

    // The holes share x and y coordinates with one another, which gives many ties in any ordering
    // by coordinate.
    Rings aligned{rectangle(0, 0, 9, 9), rectangle(1, 1, 3, 3), rectangle(5, 1, 7, 3), rectangle(1, 5, 3, 7)};
    // Closes one hole with a repeated point, which the call must remove for the size to be 4
    // again.
    aligned[2].push_back(aligned[2][0]);
    ASSERT_TRUE(partition(aligned, indices));
    EXPECT_EQ(aligned[2].size(), 4u);
    expectCovered(aligned, indices);
}

TEST(MonotonePartition, EndsOnJunk) {
    Rings empty{{}};
    Rings tooLarge{circle(65537)};
    Indices indices{7};
    EXPECT_FALSE(partition(empty, indices));
    EXPECT_FALSE(partition(tooLarge, indices));
    EXPECT_THAT(indices, ElementsAre(7));

    Samples samples;
    // The expectations in the loop must not return early, or stdout would stay captured.
    testing::internal::CaptureStdout();
    for (int round = 0; round < 3000; ++round) {
        Rings rings = samples.junk(9, 6);
        if (round % 10 == 0) rings.back().emplace_back(round % 20 == 0 ? kNaN : kInfinity, 3, 0);
        // A refused call keeps old indices, which could point past the end of the new, smaller
        // rings.
        indices.clear();
        partition(rings, indices);
        EXPECT_NO_THROW(triangleAreas(rings, indices));
    }
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("3)is a simple one?\nmonotri stopped.\n"));
}
