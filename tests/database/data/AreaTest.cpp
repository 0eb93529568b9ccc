/*
 * Checks how outlines with holes become vertices, index lists and bounding boxes for extruded
 * models, slabs, flat polygons and marks. The tests fill in vertices and holes, call
 * triangulateProcess() and then read the results, which depend on that call. Instead of fixing the
 * exact triangles, which may be cut in several ways, most tests sum signed areas: the total is
 * right only if the faces cover the shape, spare the holes and face the expected way.
 */
#include <map>

#include <gmock/gmock.h>

#include "database/data/areas/QJExtent.h"
#include "database/data/areas/QJModel.h"
#include "database/data/areas/QJPolygon.h"
#include "database/data/areas/QJPolygonMark.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Ring = QJPlane::Ring;
using IndexList = QJPlane::IndexList;

namespace {

constexpr float kBase = 100;

// Counter-clockwise and left open: the first corner is not repeated at the end.
Ring square(float x, float y, float side) {
    return {{x, y, kBase}, {x + side, y, kBase}, {x + side, y + side, kBase}, {x, y + side, kBase}};
}

/// A clockwise L of area 300 with two holes of area 4 and 9.
void giveShapeWithHoles(QJPlane& plane) {
    plane.vertices = {{0, 0, kBase}, {0, 20, kBase}, {10, 20, kBase}, {10, 10, kBase}, {20, 10, kBase}, {20, 0, kBase}};
    plane.holes = {square(2, 13, 2), square(13, 3, 3)};
}
// The outline less its holes: 300 - 4 - 9.
constexpr double kShapeArea = 287;

// The large radius keeps neighbours apart as floats: even 65537 points lie about 96 units from
// each other.
Ring circle(size_t pointCount) {
    Ring ring;
    for (size_t i = 0; i < pointCount; ++i) {
        const double angle = 2 * kPi * static_cast<double>(i) / static_cast<double>(pointCount);
        ring.emplace_back(1e6 * std::cos(angle), 1e6 * std::sin(angle), 0);
    }
    return ring;
}

/// Seen from above: negative for triangles that face down.
double areaOf(const QJPlane& plane, size_t firstIndex, size_t endIndex) {
    double area = 0;
    for (size_t i = firstIndex; i < endIndex; i += 3) {
        // at() throws for an index outside the lists, so a wrong index fails the test instead of
        // reading stray memory.
        const auto corner = [&](size_t k) { return plane.vertices.at(plane.indices.at(i + k)); };
        area += ((corner(1) - corner(0)) ^ (corner(2) - corner(0))).z() / 2;
    }
    return area;
}

}  // namespace

TEST(Model, ExtrudesASquare) {
    QJModel model;
    model.vertices = square(0, 0, 10);
    model.height = 3;
    EXPECT_FALSE(model.getBoundingBox().valid());
    ASSERT_TRUE(model.triangulateProcess());

    // The upper ring comes first and the lower ring follows in the same order, so corner i has its
    // lower twin at i + 4. A height of 3 raises the upper ring by 3000 units.
    EXPECT_EQ(model.vertexCount, 8);
    EXPECT_EQ(model.vertices[1], Vec3f(10, 0, kBase + 3000));
    EXPECT_EQ(model.vertices[5], Vec3f(10, 0, kBase));
    EXPECT_THAT(model.frameLines, ElementsAre(IndexList{0, 1, 2, 3, 0}));
    // Each side is two triangles; side 0-1 gives 0, 4, 1 and 1, 4, 5. The last side wraps round to
    // corner 0.
    EXPECT_THAT(model.walls,
                ElementsAre(IndexList{0, 4, 1, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7, 3, 7, 0, 0, 7, 4}));
    EXPECT_EQ(model.getBoundingBox(), BoundingBox(0, 0, kBase, 10, 10, kBase + 3000));
}

TEST(Model, OnlyANegativeHeightMeansTheDefault) {
    // A height of 0 is a real value and stays 0, while both negative inputs turn into 4000.
    for (const auto& [height, extrusion] : {std::pair(QJData::kNoHeight, 4000.0F), {-1, 4000}, {0, 0}}) {
        QJModel model;
        model.vertices = square(0, 0, 10);
        model.height = height;
        model.triangulateProcess();
        EXPECT_EQ(model.extrudeHeight, extrusion);
    }
}

TEST(Model, ShortHolesDoNotShiftTheNumbersOfLaterOnes) {
    QJModel model;
    giveShapeWithHoles(model);
    // Closed, but with only two distinct points it encloses nothing. Together with the empty ring
    // it is put before the usable holes, which must then be numbered as if these two were not
    // there.
    const Ring twoDistinctPoints = {{5, 5, kBase}, {6, 6, kBase}, {5, 5, kBase}};
    model.holes.insert(model.holes.begin(), {twoDistinctPoints, Ring()});
    ASSERT_TRUE(model.triangulateProcess());

    EXPECT_EQ(model.vertexCount, 2 * (6 + 4 + 4));
    EXPECT_DOUBLE_EQ(areaOf(model, 0, model.indices.size()), kShapeArea);
    EXPECT_THAT(model.frameLines, ElementsAre(SizeIs(7)));
    // Six indices per side: 6 sides for the outline and 4 for each usable hole. The skipped holes
    // get no empty list.
    ASSERT_THAT(model.walls, ElementsAre(SizeIs(36), SizeIs(24), SizeIs(24)));
    // The second usable hole has upper corners 10 to 13, and the lower ones lie 14 further on, so
    // its closing side joins 13 and 10 with 27 and 24.
    EXPECT_THAT(IndexList(model.walls[2].end() - 6, model.walls[2].end()), ElementsAre(13, 27, 10, 10, 27, 24));

    // The height plays no part: z is 0 here while the outline lies at 100.
    EXPECT_TRUE(model.contain({5, 5, 0}));
    EXPECT_FALSE(model.contain({14, 4, 0})) << "in a hole";
    EXPECT_FALSE(model.contain({15, 15, 0})) << "in the notch";
}

TEST(Extent, TopBottomAndSidesCloseUp) {
    QJExtent extent;
    giveShapeWithHoles(extent);
    extent.holes.insert(extent.holes.begin(), Ring());
    ASSERT_TRUE(extent.triangulateProcess());

    const size_t half = extent.indices.size() / 2;
    EXPECT_DOUBLE_EQ(areaOf(extent, 0, half), kShapeArea);
    // The second half of the indices is the underside, which faces down and therefore sums to a
    // negative area.
    EXPECT_DOUBLE_EQ(areaOf(extent, half, 2 * half), -kShapeArea);
    EXPECT_EQ(extent.getBoundingBox(), BoundingBox(0, 0, kBase - 500, 20, 20, kBase));
    ASSERT_THAT(extent.sideStrips, SizeIs(3));
    // The first usable hole has upper corners 6 to 9 and lower corners 20 to 23. The strip walks
    // it backwards and repeats its first pair to close the ring.
    EXPECT_THAT(extent.sideStrips[1], ElementsAre(9, 23, 8, 22, 7, 21, 6, 20, 9, 23));

    // On a closed surface that faces one way, each edge is walked as often forwards as backwards.
    std::map<std::pair<int, int>, int> balance;
    const auto addTriangle = [&](int a, int b, int c) {
        for (const auto& [from, to] : {std::pair(a, b), {b, c}, {c, a}})
            balance[std::minmax(from, to)] += from < to ? 1 : -1;
    };
    const IndexList& faces = extent.indices;
    for (size_t i = 0; i < faces.size(); i += 3) addTriangle(faces[i], faces[i + 1], faces[i + 2]);
    for (const IndexList& strip : extent.sideStrips) {
        // Triangles in a strip alternate in direction, so the first two corners are swapped at odd
        // positions: i = 1 gives strip[2], strip[1], strip[3].
        for (size_t i = 0; i + 2 < strip.size(); ++i) addTriangle(strip[i + i % 2], strip[i + 1 - i % 2], strip[i + 2]);
    }
    EXPECT_THAT(balance, testing::Each(testing::Pair(testing::_, 0)));
}

TEST(Polygon, IsOneFaceWithoutAnOutlineCount) {
    QJPolygon polygon;
    giveShapeWithHoles(polygon);
    ASSERT_TRUE(polygon.triangulateProcess());

    EXPECT_EQ(polygon.vertexCount, 14);
    EXPECT_DOUBLE_EQ(areaOf(polygon, 0, polygon.indices.size()), kShapeArea);
    EXPECT_FALSE(polygon.contain({5, 5, 0}));
}

TEST(PolygonMark, BorderKeepsTheGivenOrder) {
    const Vec3f a(0, 0, 0);
    const Vec3f b(0, 4, 0);
    const Vec3f c(4, 0, 0);
    QJPolygonMark triangle;
    triangle.vertices = {a, b, c};
    triangle.triangulateProcess();
    // The first two points are repeated after the last. The order stays clockwise as given, while
    // the triangle is turned to face up, hence the positive area of 8.
    EXPECT_THAT(triangle.border, ElementsAre(a, b, c, a, b));
    EXPECT_DOUBLE_EQ(areaOf(triangle, 0, 3), 8);

    QJPolygonMark line;
    line.vertices = {a, b};
    line.triangulateProcess();
    EXPECT_THAT(line.border, IsEmpty());
    EXPECT_THAT(line.indices, IsEmpty());
}

TEST(Plane, GetsNoIndexListsWithoutAnOutlineOrBeyondSixteenBits) {
    // The outline is stored twice, so 32768 points make 65536 vertices with indices up to 65535,
    // the largest in 16 bits. One point more is too many, and 0 points give no outline.
    for (const size_t pointCount : {0, 32768, 32769}) {
        SCOPED_TRACE(pointCount);
        const bool fits = pointCount == 32768;
        QJModel model;
        QJExtent extent;
        model.vertices = extent.vertices = circle(pointCount);

        EXPECT_EQ(model.triangulateProcess(), fits);
        EXPECT_EQ(model.indices.empty() && model.walls.empty() && model.frameLines.empty(), !fits);
        EXPECT_EQ(extent.triangulateProcess(), fits);
        EXPECT_EQ(extent.indices.empty() && extent.sideStrips.empty(), !fits);
        EXPECT_EQ(extent.vertexCount, fits ? 65536 : 0);
    }
    QJPolygon polygon;
    // A polygon stores its outline once, so it takes twice as many points to pass the limit.
    polygon.vertices = circle(65537);
    EXPECT_FALSE(polygon.triangulateProcess());
    EXPECT_THAT(polygon.indices, IsEmpty());
}
