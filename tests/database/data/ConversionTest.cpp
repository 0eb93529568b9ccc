/*
 * Checks the conversions between map, layer and scene coordinates, for float and double points
 * alike, and the reading of numbers from ASCII text. The conversions work in place, so the points
 * pass through a chain of calls and are compared after each step.
 */
#include <gmock/gmock.h>

#include "database/data/AsciiNumber.h"
#include "database/data/DataCoords.h"
#include "database/data/QJLayer.h"
#include "database/data/QJScene.h"

namespace {

template <class Point>
class DataCoords : public testing::Test {};
using PointTypes = testing::Types<Vec3f, Vec3d>;
TYPED_TEST_SUITE(DataCoords, PointTypes);

}  // namespace

TYPED_TEST(DataCoords, ConvertsXAndYOrFailsWithNothingChanged) {
    using Points = std::vector<TypeParam>;
    QJScene scene;
    scene.x = 100;
    scene.y = 200;
    QJLayer layer;
    layer.offsetX = 1;
    layer.offsetY = -3;
    const Points onMap = {{101.5, 202, 7}, {100, 200, 0}};

    Points points = onMap;
    EXPECT_FALSE(QJConvertMapCoordsToLayerCoords(&scene, nullptr, points));
    EXPECT_FALSE(QJConvertLayerCoordToMapCoord(nullptr, &layer, points[0]));
    EXPECT_FALSE(QJConvertMapCoordToSceneCoord(nullptr, points[0]));
    EXPECT_EQ(points, onMap);

    EXPECT_TRUE(QJConvertMapCoordsToLayerCoords(&scene, &layer, points));
    // Subtract the scene origin, add the layer offset and multiply by 1000: (101.5 - 100 + 1) *
    // 1000 = 2500 and (202 - 200 - 3) * 1000 = -1000. z stays as it is.
    EXPECT_EQ(points, (Points{{2500, -1000, 7}, {1000, -3000, 0}}));
    EXPECT_TRUE(QJConvertLayerCoordsToMapCoords(&scene, &layer, points));
    EXPECT_EQ(points, onMap);
    EXPECT_TRUE(QJConvertMapCoordsToSceneCoords(&scene, points));
    EXPECT_EQ(points, (Points{{1500, 2000, 7}, {0, 0, 0}}));

    points.clear();
    // An empty list counts as failure even with a valid scene.
    EXPECT_FALSE(QJConvertMapCoordsToSceneCoords(&scene, points));
}

TEST(AsciiNumber, ReadsMoreLooselyThanTheCLibrary) {
    // Reading stops at a second e or an unknown character, but a minus sign or a second point
    // inside the digits does not end the number: "1-2" becomes -12.
    const std::pair<const char*, double> cases[] = {
        {"0x1Fg", 31}, {"0X1F", 0}, {"-2.5e2", -250}, {"1e2e3", 100}, {"25E-1", 2.5},
        {"1-2", -12},  {" 1", 0},   {"1.2.5", 1.25},  {"", 0},        {"4e0.5", 4 * std::sqrt(10.0)},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(asciiToDouble(text), value) << text;
    // The search starts at the first digit, so the sign before it is lost.
    EXPECT_EQ(findAsciiToDouble("level -3"), 3);
    EXPECT_EQ(findAsciiToDouble("none"), 0);
}
