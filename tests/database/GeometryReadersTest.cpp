/*
 * Checks the two ways geometry is read: from WKT text through WktReader, and from packed numbers
 * through packedParts. The WKT tests run text through the reader's methods and expect empty
 * results, not exceptions, for bad input. The packed tests build items from the values 0 to 15, so
 * the points expected can be worked out from the ring ends.
 */
#include <clocale>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <geos/geom/Geometry.h>
#include <gmock/gmock.h>

#include "QJDataBase/quojin.floor.pb.h"
#include "database/PackedGeometry.h"
#include "database/QueryRecords.h"
#include "database/WktReader.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const std::string kTriangle = "(0 0, 9 0, 9 9, 0 0)";
const MapPoints kTrianglePoints{{0, 0}, {9, 0}, {9, 9}, {0, 0}};

std::string nestedPoint(int collections) {
    std::string text;
    for (int i = 0; i < collections; ++i) text += "GEOMETRYCOLLECTION(";
    return text + "POINT(1 2)" + std::string(collections, ')');
}

TEST(WktReader, BadTextYieldsNoGeometry) {
    const WktReader reader;
    // The overflowing 1e999, the NaN, the one-point line and the unclosed ring are refused like
    // plain junk. The 100000 collections would exhaust the stack of a parser that recursed into
    // them without a limit.
    for (const std::string& text :
         std::vector<std::string>{"", "junk", "POINT(1", "POINT(nan 2)", "POINT(1 1e999)", "LINESTRING(1 2)",
                                  "MULTIPOLYGON(((0 0, 9 0, 9 9, 0 9)))", nestedPoint(32), nestedPoint(100000)}) {
        // The deeply nested text is megabytes long, so the trace shows only its start.
        SCOPED_TRACE(text.substr(0, 50));
        EXPECT_EQ(reader.read(text), nullptr);
        EXPECT_FALSE(reader.firstPoint(text));
        EXPECT_THAT(reader.points(text), IsEmpty());
        EXPECT_THAT(reader.singlePolygon(text), IsEmpty());
    }
    // Exactly 31 collections are still read and 32 are not, which pins the limit.
    EXPECT_EQ(reader.firstPoint(nestedPoint(31)), Vec2d(1, 2));
}

TEST(WktReader, ReadersOnTwoThreadsLeaveTheLocaleIntact) {
    // Any locale but "C", as a Java VM sets one.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    // Each thread has its own reader. The fraction in 1.5 matters because the decimal sign depends
    // on the numeric locale.
    const auto readMany = [] {
        const WktReader reader;
        for (int i = 0; i < 20000; ++i) ASSERT_EQ(reader.firstPoint("POINT(1.5 2)"), Vec2d(1.5, 2));
    };
    std::thread other(readMany);
    readMany();
    other.join();

    // A null name only asks for the current locale. The next call restores "C", since the setting
    // is shared by the whole process.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(WktReader, AnyGeometryWithACoordinateHasAFirstPoint) {
    const WktReader reader;
    EXPECT_EQ(reader.firstCoordinate("POINT Z (1 2 3)"), Vec3d(1, 2, 3));
    EXPECT_EQ(reader.firstPoint("LINESTRING(4 5, 6 7)"), Vec2d(4, 5));
    EXPECT_EQ(reader.firstPoint("GEOMETRYCOLLECTION(POINT EMPTY, POINT(4 5))"), Vec2d(4, 5));
    EXPECT_FALSE(reader.firstPoint("POINT EMPTY"));
    EXPECT_FALSE(reader.firstPoint("MULTIPOLYGON(EMPTY)"));
}

TEST(WktReader, OnlyMultipolygonsHaveRings) {
    // Two polygons give no rings from singlePolygon, yet firstOutline still returns the first
    // one's. An empty inner ring is skipped, so the second case counts 2 rings of the 3 written.
    const struct {
        std::string text;
        size_t rings;
        bool hasOutline;
    } cases[] = {
        {"MULTIPOLYGON((" + kTriangle + "))", 1, true},
        {"MULTIPOLYGON((" + kTriangle + ", EMPTY, (5 1, 6 1, 5 1)))", 2, true},
        {"MULTIPOLYGON((" + kTriangle + "), (" + kTriangle + "))", 0, true},
        {"POLYGON(" + kTriangle + ")", 0, false},
        {"MULTIPOLYGON EMPTY", 0, false},
        {"MULTIPOLYGON(EMPTY)", 0, false},
        {"MULTIPOLYGON((EMPTY))", 0, false},
    };
    const WktReader reader;
    for (const auto& [text, rings, hasOutline] : cases) {
        EXPECT_THAT(reader.singlePolygon(text), SizeIs(rings)) << text;
        EXPECT_EQ(reader.firstOutline(text), hasOutline ? kTrianglePoints : MapPoints()) << text;
    }
}

TEST(QJSGeoBase, CopiesOwnAGeometryThatOutlivesItsReader) {
    QJSGeoBase record;
    // The reader is a temporary that is gone after this statement, so the geometry is used below
    // without it.
    record.geom = WktReader().read("POLYGON(" + kTriangle + ")");
    QJSGeoBase copy;
    copy = record;
    record.releaseGeom();

    EXPECT_EQ(record.geom, nullptr);
    // The copy must not share what releaseGeom freed. Half of 9 times 9 is 40.5.
    EXPECT_EQ(copy.geom->clone()->getArea(), 40.5);
}

/// An item with the values 0 to 15.
protobuf::FloorGeo::GeneralGeoInfo packedItem(const std::vector<std::vector<int>>& parts) {
    // Ring ends count values, not points: an end of 4 closes a ring after two points.
    protobuf::FloorGeo::GeneralGeoInfo item;
    for (int value = 0; value < 16; ++value) item.add_pts(value);
    for (const auto& ends : parts) item.add_idxs()->mutable_idxs()->Add(ends.begin(), ends.end());
    return item;
}

TEST(PackedGeometry, LaterPartsStartWhereTheCallerSays) {
    // The last part ends at 6. Started after the previous part it covers values 4 and 5, one
    // point; started at zero it covers three. The empty part keeps its place in the result.
    const auto item = packedItem({{2, 4}, {}, {6}});
    const MapRings first{{Vec2d(0, 1)}, {Vec2d(2, 3)}};
    EXPECT_THAT(packedParts(item, PartStart::kAfterPreviousPart),
                ElementsAre(first, IsEmpty(), MapRings{{Vec2d(4, 5)}}));
    EXPECT_THAT(packedParts(item, PartStart::kAtZero),
                ElementsAre(first, IsEmpty(), MapRings{{{0, 1}, {2, 3}, {4, 5}}}));
}

TEST(PackedGeometry, PartsThatStartAtZeroCannotMultiplyThePointsWithoutBound) {
    // Every part spans all 8 points, so 10000 parts would make 80000 points out of 16 stored
    // values. Twenty such parts must still pass in full.
    const auto partCount = [](size_t stored) {
        return packedParts(packedItem(std::vector<std::vector<int>>(stored, {16})), PartStart::kAtZero).size();
    };
    EXPECT_EQ(partCount(20), 20U);
    EXPECT_THAT(partCount(10000), testing::AllOf(testing::Ge(20U), testing::Lt(100U)));
}

TEST(PackedGeometry, OneBadRingRefusesTheItem) {
    // In turn: an empty ring, a negative end, an odd end that splits a point, an end past the 16
    // values, an empty second ring, one that runs backwards, and an even end close to the int
    // limit.
    for (const auto& ends : std::vector<std::vector<int>>{{0}, {-2}, {7}, {18}, {8, 8}, {8, 6}, {8, 2147483646}}) {
        EXPECT_THAT(packedParts(packedItem({ends}), PartStart::kAtZero), IsEmpty()) << testing::PrintToString(ends);
    }

    auto item = packedItem({{8, 16}});
    ASSERT_THAT(packedParts(item, PartStart::kAtZero), SizeIs(1));
    // Value 13 is the y of the seventh point, which lies in the second ring; the intact first ring
    // is refused with it.
    item.set_pts(13, std::numeric_limits<double>::infinity());
    EXPECT_THAT(packedParts(item, PartStart::kAtZero), IsEmpty());
}

}  // namespace
