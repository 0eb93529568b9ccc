/*
 * Checks the transforms between coordinate systems: those defined by three matching points, the
 * removal of the Chinese map offsets, the Mercator projection, and pixel positions turned into map
 * positions. Most expected values can be worked out from the inputs by hand or by formula. The
 * pixel tests load their transformer from a protobuf file that the fixture writes to a temporary
 * folder, so they cover reading as well as computing.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "QJDataBase/quojin.coordtrans.pb.h"
#include "database/transform/QJCoordTransformer.h"
#include "database/transform/QJGPSTransformer.h"
#include "database/transform/QJLocateCoordTransformer.h"
#include "database/transform/QJPixelCoordTransformer.h"
#include "support/TempFolder.h"

using testing::DoubleEq;
using testing::ElementsAre;

namespace {

TEST(LocateTransformer, CornersLandOnTheirMapPointsEvenWithSkewedAxes) {
    QJLocateCoordTransformer transformer("default");
    transformer.setLocateCoordinate({5, 7}, {100, 50});
    // The three points match the origin, the far end of the x axis and the far end of the y axis.
    // The axes become (30, 40) and (-12, 5), which are not perpendicular.
    transformer.setQuojinCoordinate({10, 10}, {40, 50}, {-2, 15});

    // The last pair is halfway along both axes: x = 10 + 15 - 6 = 19 and y = 10 + 20 + 2.5 = 32.5.
    for (const auto& [from, to] : {std::pair<Vec2d, Vec2d>{{5, 7}, {10, 10}},
                                   {{105, 7}, {40, 50}},
                                   {{5, 57}, {-2, 15}},
                                   {{55, 32}, {19, 32.5}}}) {
        EXPECT_LT((transformer.transform(from) - to).length(), 1e-12);
    }
}

TEST(CoordTransformer, MapsBothWaysAndIgnoresListsOfAnotherSize) {
    QJCoordTransformer transformer;
    transformer.init({{1, 1}, {5, 1}, {1, 3}}, {{10, 10}, {10, 18}, {4, 10}});
    // Two points against three do not match, so this call must leave the first mapping in force.
    transformer.init({{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {0, 1}});

    // (2, 2) is a quarter along the first side and half along the second: (10, 10) + (0, 2) + (-3,
    // 0) = (7, 12).
    EXPECT_THAT(transformer.transform({2, 2}), ElementsAre(DoubleEq(7), DoubleEq(12)));
    EXPECT_THAT(transformer.retransform({7, 12}), ElementsAre(DoubleEq(2), DoubleEq(2)));
    EXPECT_EQ(QJCoordTransformer::_calcLength({3, -4}), 5);
}

TEST(GpsTransformer, MercatorIsTheSphericalProjection) {
    constexpr double kEarthRadius = 6378137;
    double y = 0;
    double x = 0;
    // Latitude goes in before longitude and y comes out before x; the very different values reveal
    // a swap.
    QJWGS84ToMercator(-33.9, 151.2, y, x);
    EXPECT_NEAR(x, kEarthRadius * toRadians(151.2), 0.01);
    EXPECT_NEAR(y, kEarthRadius * std::asinh(std::tan(toRadians(-33.9))), 0.01);
}

TEST(GpsTransformer, RemovesTheOffsetsOfBd09AndGcj02) {
    double lat = 0;
    double lon = 0;
    QJGPSTransformer::instance()->BD09ToGCJ02(39.915, 116.404, lat, lon);
    EXPECT_NEAR(lat, 39.90865673958, 1e-10);
    EXPECT_NEAR(lon, 116.39762729119, 1e-10);

    QJGPSTransformer::instance()->GCJ02ToWGS84(39.915, 116.404, lat, lon);
    EXPECT_NEAR(lat, 39.91359571850, 1e-10);
    EXPECT_NEAR(lon, 116.39775550083, 1e-10);

    // A point in Europe, where the Chinese offset does not apply, comes back exactly as given.
    QJGPSTransformer::instance()->GCJ02ToWGS84(48.85, 2.35, lat, lon);
    EXPECT_EQ(Vec2d(lat, lon), Vec2d(48.85, 2.35));

    double y = 0;
    double x = 0;
    // Both offsets come off before projecting: this x belongs to longitude 116.3914, whereas
    // removing the first offset alone gives 116.3976.
    QJBD09ToMercator(39.915, 116.404, y, x);
    EXPECT_NEAR(y, 4852473.7078, 1e-3);
    EXPECT_NEAR(x, 12956629.5644, 1e-3);
}

// Holds a transformer read from a file with two entries named "L1" and one without pixel points.
class PixelTransformer : public testing::Test {
protected:
    PixelTransformer() {
        protobuf::MapCoordTrans file;
        file.set_locmapid("beacons");
        file.set_mid("centre");
        // Does not fit into 32 bits, so a version cut short on the way would be noticed.
        file.set_date_ver(1ull << 40);
        // Three points define the mapping, here a scale of 2 in x and 3 in y from (5, 5). The five
        // numbers after them must have no effect.
        addFloor(file, "L1", 1, {0, 0, 10, 0, 0, 10, 1, 2, 3, 4, 5}, {5, 5, 25, 5, 5, 35});
        addFloor(file, "L1", 2, {0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1});
        addFloor(file, "no pixels", 3, {}, {100, 200});
        const std::string path = folder.write("transform", file.SerializePartialAsString());
        transformer = QJCreatePixelCoordTransformerProtobuf(path.c_str());
    }

    static void addFloor(protobuf::MapCoordTrans& file, const std::string& name, int floorId,
                         const std::vector<double>& pixels, const std::vector<double>& mapCoords) {
        auto& entry = *file.add_coordtransparas();
        entry.set_locfloorname(name);
        entry.set_gid(floorId);
        entry.mutable_loccoords()->Add(pixels.begin(), pixels.end());
        entry.mutable_mapcoords()->Add(mapCoords.begin(), mapCoords.end());
    }

    TempFolder folder;
    std::unique_ptr<QJPixelCoordTransformer> transformer;
    // Starts at a value that no entry uses, so a failed call that writes to it is caught.
    int gid = -1;
    Vec2d out;
};

TEST_F(PixelTransformer, UsesTheFirstEntryOfAFloor) {
    EXPECT_EQ(transformer->getVersion(), 1ull << 40);
    EXPECT_EQ(transformer->transform("beacons", "L1", {4, 3}, gid, out, QJ_PIXEL_TRANSFORM_NORMAL), "centre");
    EXPECT_EQ(gid, 1);
    // 5 + 4 * 2 = 13 and 5 + 3 * 3 = 14. The second "L1" entry would have returned the input
    // unchanged.
    EXPECT_EQ(out, Vec2d(13, 14));

    // This mode needs just one map point and no pixel points: x is added and y subtracted, giving
    // 100 + 3 and 200 - 4.
    EXPECT_EQ(transformer->transform("beacons", "no pixels", {3, 4}, gid, out, QJ_PIXEL_TRANSFORM_VIRELLE), "centre");
    EXPECT_EQ(out, Vec2d(103, 196));

    auto duplicate = std::make_unique<QJPixelCoordTransformPara>();
    duplicate->name = "L1";
    transformer->addTransformPara(std::move(duplicate));
    EXPECT_NE(duplicate, nullptr);  // NOLINT(bugprone-use-after-move): a refused mapping stays with the caller
}

TEST_F(PixelTransformer, FailsWithoutNamingAFloor) {
    // Each call fails for one reason: a map id that is only part of the right one, an unknown
    // floor, a mode without a case, and normal mode without pixel points.
    EXPECT_EQ(transformer->transform("beacon", "L1", {}, gid, out, QJ_PIXEL_TRANSFORM_NORMAL), "");
    EXPECT_EQ(transformer->transform("beacons", "L2", {}, gid, out, QJ_PIXEL_TRANSFORM_NORMAL), "");
    EXPECT_EQ(transformer->transform("beacons", "L1", {}, gid, out, QJPixelCoordTransformMode{2}), "");
    EXPECT_EQ(transformer->transform("beacons", "no pixels", {}, gid, out, QJ_PIXEL_TRANSFORM_NORMAL), "");
    EXPECT_EQ(gid, -1);

    EXPECT_EQ(QJCreatePixelCoordTransformerProtobuf(nullptr), nullptr);
    EXPECT_EQ(QJCreatePixelCoordTransformerProtobuf(folder.path("missing").c_str()), nullptr);
}

}  // namespace
