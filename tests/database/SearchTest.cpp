/*
 * Checks a map database's list queries, name and type searches, position lookups, circle and
 * polygon searches and distance functions against small maps built in memory. Each test describes
 * a floor through the fixture's builder, and opened() loads the database from the builder's bytes,
 * so edits made between two calls are seen by the second. The suite runs once per data version,
 * with the few differing expectations chosen by isWkt(). Results are mostly compared as lists of
 * eids, which pins their order too, and expected positions go through map.at() because the map
 * lies far from the origin.
 */
#include <cfloat>
#include <cmath>
#include <random>

#include <geos/geom/Coordinate.h>
#include <geos/geom/GeometryFactory.h>
#include <geos/geom/Point.h>
#include <geos/geom/Polygon.h>
#include <gmock/gmock.h>

#include "database/QJDataBaseComplier.h"
#include "support/MapBuilder.h"

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

using Db = QJDataBaseComplier;

template <class Record>
std::vector<int> eidsOf(const std::vector<Record>& records) {
    std::vector<int> eids;
    for (const Record& record : records) eids.push_back(record.eid);
    return eids;
}

/// Runs in both data formats, far from the origin.
class Search : public testing::TestWithParam<int> {
protected:
    [[nodiscard]] bool isWkt() const { return GetParam() == kWktDataVersion; }

    /// The database, opened on the map as it stands.
    const Db& opened() {
        // Takes the bytes anew on each call, so a test can edit the map and query again. A
        // reference kept from an earlier call names the same object and sees the reload.
        database_.init(blockOf(map.bytes()));
        return database_;
    }

    // Runs a search on floor 1 through a member pointer, so one helper serves types, names and
    // polygons. Argument is deduced apart from Parameter, which lets a test pass a string literal
    // and have it converted at the call.
    template <class Record, class Parameter, class Argument>
    std::vector<int> eidsFoundBy(bool (Db::*search)(std::vector<Record>&, int, Parameter) const,
                                 const Argument& argument) {
        std::vector<Record> found;
        const bool result = (opened().*search)(found, 1, argument);
        // found starts empty, so the return value must say exactly whether this search added
        // something.
        EXPECT_EQ(result, !found.empty());
        return eidsOf(found);
    }

    // Must stay declared before floor, which is initialised from it; members are built in
    // declaration order.
    MapBuilder map{GetParam(), kFarOrigin};
    FloorBuilder& floor = map.floor(1);
    std::vector<QJSModel> rooms;
    std::vector<QJSFacility> facilities;
    std::vector<float> distances;

private:
    Db database_;
};

INSTANTIATE_TEST_SUITE_P(Format, Search, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_P(Search, FindsRoomsByFidTypeAndName) {
    const MapPoints outline = rectangle(0, 0, 1, 1);
    floor.room(1, outline).fid("a").type(7).name("Café Zeta").ename("First");
    floor.room(2, outline).fid("b").type(8).name("CAFÉ").ename("second");
    floor.room(3, outline).fid("b").type(7).name("cafe").ename("SECOND best");

    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByType, 7), ElementsAre(1, 3));
    // An empty search text matches every room.
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByFuzzyName, ""), ElementsAre(1, 2, 3));
    // The plain search respects case: "af" is in "Café Zeta" and "cafe" but not in "CAFÉ".
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByFuzzyName, "af"), ElementsAre(1, 3));
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByFuzzyName, "cafes"), IsEmpty());
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByFuzzyEName, "second"), ElementsAre(2));
    // The Case variants are the ones that ignore case, so "cAf" finds all three spellings.
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByCaseFuzzyName, "cAf"), ElementsAre(1, 2, 3));
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByCaseFuzzyName, "CAFé z"), ElementsAre(1));
    // Only ASCII letters are folded: É and é stay different, so room 1 with "Café" is not found.
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByCaseFuzzyName, "cafÉ"), ElementsAre(2));
    EXPECT_THAT(eidsFoundBy(&Db::queryModelInfoByCaseFuzzyEName, "Second"), ElementsAre(2, 3));

    QJSModel room;
    // Rooms 2 and 3 share the fid "b", and the first in the list wins. The lookup is exact, so "A"
    // below does not find "a", and that miss leaves the record as filled here.
    EXPECT_TRUE(opened().queryModelInfoByFID(room, 1, "b"));
    EXPECT_FALSE(opened().queryModelInfoByFID(room, 1, "A"));
    EXPECT_THAT(room, FieldsAre(2, "b", "CAFÉ", "second", 8, _));
}

TEST_P(Search, WholeListsReplaceAndSearchesAppend) {
    floor.roomGrid(2);
    // Five blank records stand in for old content. The whole-list query drops them and leaves
    // rooms 1 and 2, then the name search appends room 1 again. The two failing queries on floor 2
    // change nothing.
    rooms.resize(5);
    EXPECT_TRUE(opened().queryModelInfoByGroupID(rooms, 1));
    EXPECT_TRUE(opened().queryModelInfoByFuzzyName(rooms, 1, "Room 1"));
    EXPECT_FALSE(opened().queryModelInfoByGroupID(rooms, 2));
    EXPECT_FALSE(opened().queryModelInfoByType(rooms, 2, 101));
    EXPECT_THAT(eidsOf(rooms), ElementsAre(1, 2, 1));
}

TEST_P(Search, ListsFacilitiesLabelsLiftsAndStairs) {
    floor.facility(1, {1, 2}).name("Kasse").ename("Till").type(9).levels(3, 20);
    floor.label(2, {0, 0}, "Hall");
    floor.lift(3, {0, 0}, {1, 2}).flag(6).levels(4, 21);
    floor.stair(4, {0, 0}).flag(7).levels(5, 22);
    floor.escalator(5, {0, 0});

    const Db& database = opened();
    std::vector<QJSLabel> labels;
    std::vector<QJSLift> lifts;
    std::vector<QJSStair> stairs;
    std::vector<QJSEscalator> escalators;
    ASSERT_TRUE(database.queryFacilityByGroupID(facilities, 1) && database.queryLabelInfoByGroupID(labels, 1) &&
                database.queryLiftInfoByGroupID(lifts, 1) && database.queryStairInfoByGroupID(stairs, 1));
    EXPECT_FALSE(database.queryEscalatorInfoByGroupID(escalators, 1));
    // The list query puts the name into the last field, remark. The lookup by eid further down
    // reuses this record and must empty that field again.
    ASSERT_THAT(facilities, ElementsAre(FieldsAre(1, "Kasse", "Till", 3, 20, 9, "Kasse")));
    EXPECT_EQ(labels.size(), 1u);
    // The two numbers given to the lift come back as one text, joined by a bar.
    EXPECT_THAT(lifts, ElementsAre(FieldsAre(3, 4, 21, "1|2", 6, 0)));
    EXPECT_THAT(stairs, ElementsAre(FieldsAre(4, 5, 22, 7, 0)));

    EXPECT_TRUE(database.queryFacilityInfoByEID(1, 1, facilities[0]));
    EXPECT_EQ(facilities[0].remark, "");
    EXPECT_THAT(eidsFoundBy(&Db::queryFacilityInfoByType, 9), ElementsAre(1));
}

TEST_P(Search, GivesThePositionOfTheFirstMatch) {
    auto label = floor.label(1, {12.5, 7}, "First");
    // A surplus number in the point list must not turn up as a height: z is still 0 below in the
    // format that reads this list.
    label.geo.add_pts(99);
    // Repeats eid 1, so the lookups below show that the first label with an eid decides the
    // position.
    floor.label(1, {0, 0}, "Second");
    floor.facility(2, {0.1, 0.2});
    floor.externalModel(3, {1, 1});
    floor.externalModel(4, {5, 6}).fid("statue");

    Vec2d point;
    Vec3d point3;
    EXPECT_TRUE(opened().queryModelCenterCoordByEID(1, 1, point) && point == map.at(12.5, 7));
    EXPECT_TRUE(opened().queryFacilityCoordByEID(1, 2, point) && point == map.at(0.1, 0.2));
    EXPECT_TRUE(opened().queryExternalModelCenterCoordByEID(1, 3, point) && point == map.at(1, 1));
    EXPECT_TRUE(opened().queryExternalModelCenterCoordByFID(1, "statue", point) && point == map.at(5, 6));
    EXPECT_TRUE(opened().queryModelCenterCoordByEID3(1, 1, point3) && point3.x() == map.at(12.5, 7).x());
    // WKT text without a z value yields NaN, while the other format yields 0.
    EXPECT_TRUE(isWkt() ? std::isnan(point3.z()) : point3.z() == 0);

    // Spoils the label for both formats at once: the text holds an empty point, and the number
    // list is cut to a single value, too short for x and y.
    label.geo.set_geo("POINT EMPTY");
    label.geo.mutable_pts()->Truncate(1);
    // Adds attributes that have no geometry partner. With lists of unequal length the lookup by
    // fid fails, even for "statue", which has both parts.
    floor.biz.add_externalmodellayer()->set_eid(5);
    EXPECT_FALSE(opened().queryModelCenterCoordByEID(1, 1, point));
    EXPECT_FALSE(opened().queryExternalModelCenterCoordByFID(1, "statue", point));
    // The failed lookups left the last position found in place.
    EXPECT_EQ(point, map.at(5, 6));
    EXPECT_EQ(opened().calcDistancePoint(label.geo, point), FLT_MAX);
}

TEST_P(Search, RoomsInACircleComeNearestFirstAndReplaceTheOutputs) {
    floor.room(1, rectangle(4.5, 0, 9, 4));
    floor.room(2, rectangle(0, 0, 4, 4), {rectangle(1, 1, 3, 3)}).height(-1);
    floor.room(3, rectangle(0, 5, 4, 9));
    // Stale entries in both outputs would show up in the exact comparisons below if the search
    // appended.
    rooms.resize(3);
    distances.resize(3);

    // The centre lies in the hole of room 2, yet that room is reported with distance 0. Room 1
    // begins at x = 4.5, so its distance is 4.5 - 2 = 2.5.
    ASSERT_TRUE(opened().queryModelInfoByCircle(rooms, distances, 1, map.at(2, 2), 3));
    // The nearest wall, that of the hole, is exactly 1 away and the radius is exclusive, so
    // nothing is found. The outputs keep the result of the call before.
    EXPECT_FALSE(opened().queryModelInfoByCircle(rooms, distances, 1, map.at(2, 2), 1)) << "no wall is that near";
    ASSERT_THAT(eidsOf(rooms), ElementsAre(2, 1)) << "room 3 lies at exactly the radius";
    EXPECT_THAT(distances, ElementsAre(0, 2.5));
    EXPECT_EQ(rooms[0].height, -1);
}

TEST_P(Search, ACircleSkipsRoomsWithoutOutlineOrAttributes) {
    for (int eid = 1; eid <= 5; ++eid) floor.room(eid, rectangle(0, 0, 1, 1));
    auto& items = *floor.geo.mutable_modellayer();
    // Rooms 1 to 3 each lose their outline in a different way: broken text, an empty shape and no
    // text at all, or a first index replaced by 12, an empty index list and no lists.
    if (isWkt()) {
        items[0].set_geo("MULTIPOLYGON(((");
        items[1].set_geo("MULTIPOLYGON EMPTY");
        items[2].clear_geo();
    } else {
        items[0].mutable_idxs(0)->set_idxs(0, 12);
        items[1].mutable_idxs(0)->clear_idxs();
        items[2].clear_idxs();
    }
    // Room 5 keeps its outline but loses its attributes. Unlike the lookups of external models,
    // this search still finds room 4 when the two lists differ in length.
    floor.biz.mutable_modellayer()->RemoveLast();

    EXPECT_TRUE(opened().queryModelInfoByCircle(rooms, distances, 1, map.at(0.5, 0.5), INFINITY));
    EXPECT_THAT(eidsOf(rooms), ElementsAre(4));
    EXPECT_EQ(opened().calcDistancePolygonFar(items[0], map.at(0, 0)), FLT_MIN);
    // The far distance is the largest of the distances to the single walls, not to a corner: the
    // top wall at y = 1 is 1 + 2 = 3 away, whereas its corners are about 3.04 away.
    EXPECT_EQ(opened().calcDistancePolygonFar(items[3], map.at(0.5, -2)), 3);
}

TEST_P(Search, FacilitiesInACircleAreAppendedWithTiesInListOrder) {
    int eid = 0;
    // Seen from the origin the distances are 5, 1, 5, 6, 5 and 0 for eids 1 to 6. Radius 6 leaves
    // out number 4, which lies exactly on it, and the three at 5 keep their list order.
    for (const Vec2d& position : MapPoints{{3, 4}, {0, 1}, {-5, 0}, {6, 0}, {4, 3}, {0, 0}})
        floor.facility(++eid, position);
    // Facility 6 sits on the centre but now has no attributes, so even the search with radius 1
    // finds nothing.
    floor.biz.mutable_poilayer()->RemoveLast();
    facilities.resize(1);
    distances.resize(1);

    EXPECT_TRUE(opened().queryFacilityInfoByCircle(facilities, distances, 1, map.at(0, 0), 6));
    EXPECT_FALSE(opened().queryFacilityInfoByCircle(facilities, distances, 1, map.at(0, 0), 1));
    // The leading 0 is the blank record from before the call, kept because results are appended.
    EXPECT_THAT(eidsOf(facilities), ElementsAre(0, 2, 1, 3, 5));
    EXPECT_THAT(distances, ElementsAre(0, 1, 5, 5, 5));
}

TEST_P(Search, FindsExternalModelsByAttributesAndByPolygon) {
    floor.externalModel(1, {5, 5}).name("Old Oak").type(3);
    floor.externalModel(2, {15, 5}).name("oak bench").fid("bench");
    floor.externalModel(3, {10, 5});
    // Clearing the geometry also wipes its eid, which is put back below so that the record still
    // belongs to model 4 and only its shape is missing.
    floor.externalModel(4, {5, 5}).geo.Clear();
    // Replaces the point by a room outline. Model 5 lies wholly within the square and counts;
    // model 6 reaches x = 11, beyond the edge at 10, and does not.
    floor.externalModel(5, {0, 0}).geo = floor.room(5, rectangle(1, 1, 9, 9)).geo;
    floor.externalModel(6, {0, 0}).geo = floor.room(6, rectangle(1, 1, 11, 9)).geo;
    floor.geo.mutable_externalmodellayer(3)->set_eid(4);

    const MapPoints square{map.at(0, 0), map.at(10, 0), map.at(10, 10), map.at(0, 10)};
    // Model 3 at (10, 5) lies on the edge of the square, which counts as inside.
    EXPECT_THAT(eidsFoundBy(&Db::queryExternalModelInfoByPolygon, square), ElementsAre(1, 3, 5));
    EXPECT_THAT(eidsFoundBy(&Db::queryExternalModelInfoByType, 3), ElementsAre(1));
    EXPECT_THAT(eidsFoundBy(&Db::queryExternalModelInfoByFuzzyName, "oak"), ElementsAre(2));
    EXPECT_THAT(eidsFoundBy(&Db::queryExternalModelInfoByCaseFuzzyName, "oak"), ElementsAre(1, 2));
    std::vector<QJSExternalModel> all;
    ASSERT_TRUE(opened().queryExternalModelInfoByGroupID(all, 1) &&
                opened().queryExternalModelInfoByFID(all[0], 1, "bench"));
    // The lookup by fid wrote model 2 over the first record, hence the repeated 2. Model 4 is
    // listed although it has no shape.
    EXPECT_THAT(eidsOf(all), ElementsAre(2, 2, 3, 4, 5, 6));

    floor.biz.mutable_externalmodellayer()->RemoveLast();
    EXPECT_THAT(eidsFoundBy(&Db::queryExternalModelInfoByPolygon, square), IsEmpty());
}

TEST_P(Search, MeasuresAgreeWithGeos) {
    // A fixed seed keeps the shape and the probe points the same from run to run.
    std::mt19937 random(7);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    MapPoints star;
    // The angle grows by 24 degrees per corner and only the radius is random, so the outline is
    // jagged but never crosses itself.
    for (int i = 0; i < 15; ++i)
        star.push_back(Vec2d(std::cos(i * 2 * kPi / 15), std::sin(i * 2 * kPi / 15)) * between(3, 20));
    const auto& item = floor.room(1, star).geo;
    const Db& database = opened();

    // GEOS needs WKT text, so the reference shape comes from a second map that uses that format
    // whatever the parameter is. It has the same origin, so both shapes coincide.
    MapBuilder wktMap(kWktDataVersion, kFarOrigin);
    const auto area = WktReader().read(wktMap.floor(1).room(1, star).geo.geo());
    // Distances are taken to the boundary because GEOS gives 0 for a point inside an area, while
    // the database measures to the wall from either side.
    const auto outline = area->getBoundary();
    std::vector<geos::geom::Coordinate> ring;
    outline->getCoordinates()->toVector(ring);

    for (int i = 0; i < 200; ++i) {
        const Vec2d point = map.at(between(-20, 20), between(-20, 20));
        const std::unique_ptr<geos::geom::Point> probe(
            area->getFactory()->createPoint(geos::geom::Coordinate(point.x(), point.y())));
        const bool inside = area->contains(probe.get());
        EXPECT_NEAR(database.calcDistancePolygon(item, point), outline->distance(probe.get()), 0.001);
        EXPECT_EQ(database.ptInGeo(item, point), inside ? 1u : 0u);
        // The ring repeats its first point at the end, so it holds 16 coordinates while the count
        // passed is the 15 distinct corners.
        EXPECT_EQ(Db::ptInPolygonCoordinate(&ring, point, star.size()), inside);
    }
}

TEST_P(Search, GeometryRecordsHoldAShapeOnlyForWktText) {
    floor.room(1, rectangle(0, 0, 2, 3)).height(4).labelled();
    // Two blank records again; the single eid expected below shows that the model query replaces
    // the list.
    std::vector<QJSGeoBase> records(2);
    ASSERT_TRUE(opened().queryLabelGeoByGroupID(records, 1));
    EXPECT_EQ(records[0].geom != nullptr, isWkt());
    ASSERT_TRUE(opened().queryModelGeoByGroupID(records, 1));
    ASSERT_THAT(eidsOf(records), ElementsAre(1));
    EXPECT_EQ(records[0].height, 4);
    // A missing shape counts as area 0, so one line covers both formats: 2 * 3 = 6 for WKT and 0
    // otherwise.
    EXPECT_EQ(records[0].geom ? records[0].geom->getArea() : 0, isWkt() ? 6 : 0);
}

}  // namespace
