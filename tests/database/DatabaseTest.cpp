/*
 * Exercises QJDataBaseComplier from opening and querying to writing maps. The fixture describes a
 * two-floor map in a MapBuilder; a test alters the builder or the container made from it, opens
 * the bytes and compares the answers. Changes to the builder reach the database only through bytes
 * serialized afterwards. The last test has no fixture and opens randomly damaged bytes to see that
 * every query still returns.
 */
#include <cmath>
#include <cstdint>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "database/QJDataBaseComplier.h"
#include "support/MapBuilder.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

namespace {

// Starts from a copy of the first buffer so that fields not set here, such as the required
// file_ver, have a value; the container must therefore already hold a buffer. The message may lack
// required fields, as it is serialized partially.
void addBuffer(protobuf::Map& map, int gid, int btype, const google::protobuf::Message& message) {
    auto& buffer = *map.add_buffers() = map.buffers(0);
    buffer.set_gid(gid);
    buffer.set_btype(btype);
    buffer.set_data(message.SerializePartialAsString());
    buffer.set_len(buffer.data().size());
}

class Database : public testing::Test {
protected:
    Database() {
        map.floor(1).roomGrid(2);
        map.floor(2).room(5, rectangle(0, 0, 1, 1)).name("Cafe");
    }

    // A failed ASSERT leaves only this helper, so the calling test goes on with whatever was open
    // before.
    void open(const protobuf::Map& container) { ASSERT_TRUE(database.init(blockOf(container.SerializeAsString()))); }

    // Uses the query's flag alone; the list of matches is thrown away.
    bool findsInAnyCase(int gid, const std::string& text) const {
        std::vector<QJSModel> found;
        return database.queryModelInfoByCaseFuzzyName(found, gid, text);
    }

    TempFolder folder;
    MapBuilder map;
    QJDataBaseComplier database;
};

TEST_F(Database, WhatCannotBeReadKeepsTheOpenMapButAnEmptyFileReplacesIt) {
    // Before anything is opened the version is -1, which differs from the 0 of an empty file
    // below.
    EXPECT_EQ(database.file_verion(), -1);
    ASSERT_TRUE(database.init(folder.write("good.map", map.bytes()).c_str()));

    EXPECT_FALSE(database.init(nullptr));
    EXPECT_FALSE(database.init(QJProtobufData()));
    // An empty path, a missing file and a folder all have to fail, both for init and for the plain
    // file reader.
    for (const std::string& path : {std::string(), folder.path("missing.map"), folder.path()}) {
        int length = -1;
        EXPECT_FALSE(database.init(path.c_str())) << path;
        EXPECT_EQ(database.readByteBuffer(path.c_str(), length), nullptr) << path;
    }
    EXPECT_TRUE(findsInAnyCase(2, "cafe"));

    // Zero bytes from a file are accepted, unlike the null block refused above, and they take the
    // place of the good map: the version is 0 and its floors are gone.
    EXPECT_TRUE(database.init(folder.write("empty.map", "").c_str()));
    EXPECT_EQ(database.file_verion(), 0);
    EXPECT_EQ(database.queryScene(), nullptr);
    EXPECT_EQ(database.queryFloorGeo(1), nullptr);
    EXPECT_TRUE(database.queryFloorNaviMap().empty());
    EXPECT_FALSE(findsInAnyCase(2, "cafe"));
}

TEST_F(Database, TheVersionIsTheContainersClampedToTwo) {
    // Only the upper side is limited: 5 becomes 2, but -3 is reported as stored.
    for (const auto& [stored, expected] : {std::pair{-3, -3}, {0, 0}, {1, 1}, {2, 2}, {5, 2}}) {
        auto container = map.container();
        container.set_file_ver(stored);
        open(container);
        EXPECT_EQ(database.file_verion(), expected);

        Vec2d centre;
        // The geometry here is the same in each round, yet the centre is expected just when the
        // reported version equals kPackedDataVersion. The version therefore decides how geometry
        // is read.
        EXPECT_EQ(database.queryModelCenterCoordByEID(1, 1, centre), expected == kPackedDataVersion) << stored;
    }
}

TEST_F(Database, TheFirstSceneAndTheLastFloorBufferWin) {
    auto container = map.container();
    // The container is already built, so the new name appears only in the extra scene buffer,
    // which must lose to the first.
    map.scene.set_mname("Second");
    addBuffer(container, 0, kSceneBuffer, map.scene);
    // Floor 1's rooms are filed under gid 2 and come after that floor's own buffer. They replace
    // it as a whole and are not merged, so "cafe" is no longer found.
    addBuffer(container, 2, kFloorBizBuffer, map.floor(1).biz);
    // Floor 9 occurs only in this buffer of type 5, so its geometry stays unknown if the type is
    // ignored.
    addBuffer(container, 9, 5, map.floor(1).geo);
    open(container);

    EXPECT_EQ(database.queryScene()->mname(), "Test map");
    EXPECT_TRUE(findsInAnyCase(2, "room 2"));
    EXPECT_FALSE(findsInAnyCase(2, "cafe"));
    EXPECT_EQ(database.queryFloorGeo(9), nullptr);
}

TEST_F(Database, ABufferIsParsedUpToItsLengthButNeverBeyondItsData) {
    const uint64_t whole = map.floor(2).biz.ByteSizeLong();
    // Besides its own bytes the room costs a one-byte tag and a one-byte length, hence the 2. This
    // holds while the room takes less than 128 bytes.
    const uint64_t withoutRoom = whole - map.floor(2).biz.modellayer(0).ByteSizeLong() - 2;
    // The length 1 << 32 would become 0 if it were cut to 32 bits and would lose the room. The
    // largest value would wrap if anything were added to it.
    for (const auto& [length, rooms] :
         {std::pair<uint64_t, int>{0, 0}, {withoutRoom, 0}, {whole + 999, 1}, {1ull << 32, 1}, {~0ull, 1}}) {
        auto container = map.container();
        // Relies on the builder putting floor 2's business data last in the container.
        container.mutable_buffers()->rbegin()->set_len(length);
        open(container);
        EXPECT_EQ(database.queryFloorBiz(2)->modellayer_size(), rooms) << length;
    }
}

TEST_F(Database, SingleMessagesAreFiledUnderTheirOwnFloorId) {
    const FloorBuilder& floor = map.floor(1);
    // An empty block is refused by each of the four loaders.
    EXPECT_FALSE(database.loadScene({}) || database.loadLayerGroupGeo({}) || database.loadLayerGroupBiz({}) ||
                 database.loadLayerGroupNavi({}));
    EXPECT_TRUE(database.loadScene(blockOf(map.scene.SerializeAsString())));
    EXPECT_TRUE(database.loadLayerGroupGeo(blockOf(floor.geo.SerializeAsString())));
    EXPECT_TRUE(database.loadLayerGroupBiz(blockOf(floor.biz.SerializeAsString())));
    EXPECT_TRUE(database.loadLayerGroupNavi(blockOf(floor.navi.SerializeAsString())));

    EXPECT_NE(database.queryLabelGeo(1, 2), nullptr);
    EXPECT_NE(database.queryFloorNavi(1), nullptr);
    EXPECT_TRUE(findsInAnyCase(1, "ROOM"));
    // The message now names floor 1, so its room must turn up there although the builder keeps it
    // as floor 2.
    map.floor(2).biz.set_gid(1);
    EXPECT_TRUE(database.loadLayerGroupBiz(blockOf(map.floor(2).biz.SerializeAsString())));
    EXPECT_TRUE(findsInAnyCase(1, "CAFE"));
    QJSSceneConfig header;
    // The scene came through loadScene without a container, and only the first of these two
    // queries answers then.
    EXPECT_TRUE(database.querySceneConfig(header));
    EXPECT_FALSE(database.querySceneDataConfig(header));
}

TEST_F(Database, LooseMessagesNeedNoRequiredFields) {
    // The mid is a required field, so a strict parse would refuse these messages. Partial
    // serialization lets them be written without it.
    map.floor(1).geo.clear_mid();
    EXPECT_EQ(QJProtobufComplier::loadProtoFloorGeo(blockOf(map.floor(1).geo.SerializePartialAsString()))->gid(), 1);
    map.floor(2).biz.clear_mid();
    EXPECT_EQ(QJProtobufComplier::loadProtoFloorBiz(blockOf(map.floor(2).biz.SerializePartialAsString()))->gid(), 2);
    map.floor(2).navi.clear_mid();
    EXPECT_EQ(QJProtobufComplier::loadProtoFloorNavi(blockOf(map.floor(2).navi.SerializePartialAsString()))->gid(), 2);
    EXPECT_EQ(QJProtobufComplier::loadProtoScene({}), nullptr);
}

TEST_F(Database, AnItemOfManyPartsIsMeasuredAlongItsLongestReadableOutline) {
    constexpr int kPoints = 50000;
    open(map.container());
    QJDataBaseComplier::GeoItem item;
    for (int x = 0; x < kPoints; ++x) {
        item.add_pts(x);
        // The last point has no valid y, so an outline that reaches it is unreadable.
        item.add_pts(x == kPoints - 1 ? NAN : 0);
        // Each part is one ring whose end is the current count of values: 2, 4, 6 and so on. Read
        // from zero, the parts would hold 1, 2, 3 up to 50000 points, about 1.25 billion together,
        // so building them all would be far too costly.
        item.add_idxs()->add_idxs(item.pts_size());
    }
    // The longest readable outline ends at x = 49998, which lies 2 from x = 50000. Stopping one
    // part earlier would give 3.
    EXPECT_EQ(database.calcDistancePolygon(item, {kPoints, 0}), 2);
}

TEST_F(Database, SceneDataHoldsFloorsAndLayersAndAppendsItsLists) {
    map.scene.set_defgid("2,1");
    map.scene.set_scalelevel("0.5,4");
    map.floor(2).name("Roof").height(6).layer(protobuf::Scene::Layer::GEOPOLYGON_STORE).set_offsety(7);
    open(map.container());

    QJSSceneData data;
    // Both queries fill the same record. The lists of numbers double, while the layer groups below
    // still number two and so are not appended.
    ASSERT_TRUE(database.querySceneData(data) && database.querySceneData(data));
    EXPECT_THAT(data.defGid, ElementsAre(2, 1, 2, 1));
    EXPECT_THAT(data.scaleLevel, ElementsAre(0.5, 4, 0.5, 4));
    EXPECT_EQ(Vec2f(data.maxX, data.maxY), Vec2f(28, 14));
    ASSERT_THAT(data.layerGroups,
                ElementsAre(FieldsAre(1, "F1", "", 0, "", SizeIs(3)), FieldsAre(2, "Roof", "", 6, "", SizeIs(1))));
    // 32 is the stored number of GEOPOLYGON_STORE.
    EXPECT_EQ(data.layerGroups[1].layers[0].ltype, 32);
    EXPECT_EQ(data.layerGroups[1].layers[0].offsetY, 7);

    QJSLayerGroup floor;
    EXPECT_TRUE(database.queryLayerGroupByGroupID(floor, 2));
    EXPECT_FALSE(database.queryLayerGroupByGroupID(floor, 3));
    // Checked after the failed query for floor 3, which must leave the record as floor 2 filled
    // it.
    EXPECT_EQ(floor.gname, "Roof");
}

TEST_F(Database, WhatTheWriterSavesOpensAgain) {
    const std::string path = folder.path("written.map");
    // Needs more than 32 bits; the scene header below reports only the low part, 9.
    map.scene.set_date_ver((1ull << 32) + 9);
    map.scene.set_key("scene key");
    const std::string scene = map.scene.SerializeAsString();
    const std::string biz = map.floor(2).biz.SerializeAsString();

    QJDataBaseComplier writer;
    // Neither inserting nor saving works before create has succeeded.
    EXPECT_FALSE(writer.insertScene(blockOf(scene), {2, kSceneBuffer}) || writer.save(path.c_str()));
    EXPECT_FALSE(writer.create("", {}));
    ASSERT_TRUE(writer.create(path.c_str(), {"id", 7, -5, "name", true, "date", "hash", "key", "about"}));
    ASSERT_TRUE(writer.insertScene(blockOf(scene), {2, kSceneBuffer}));
    // Floor 2's message is filed under the given id 4, and the query below finds it before
    // anything is saved.
    ASSERT_TRUE(writer.insertFloorData(4, blockOf(biz), {2, kFloorBizBuffer}));
    std::vector<QJSModel> rooms;
    EXPECT_TRUE(writer.queryModelInfoByCaseFuzzyName(rooms, 4, "cafe"));
    EXPECT_FALSE(writer.save(folder.path("missing/written.map").c_str()));
    // On Linux this device can be opened but fails every write for lack of space, so save has to
    // notice errors after opening. The two failed saves must not spoil the good one that follows.
    EXPECT_FALSE(writer.save("/dev/full"));
    ASSERT_TRUE(writer.save(path.c_str()));

    protobuf::Map container;
    ASSERT_TRUE(container.ParseFromString(folder.read("written.map")));
    // The negative version is stored as an unsigned 64-bit value, and the header read later turns
    // it back into -5.
    EXPECT_EQ(container.date_ver(), static_cast<uint64_t>(-5));

    ASSERT_TRUE(database.init(path.c_str()));
    EXPECT_TRUE(findsInAnyCase(4, "cafe"));
    QJSMapConfig header;
    ASSERT_TRUE(database.queryMapConfig(header));
    EXPECT_THAT(header, FieldsAre("id", 7, -5, "name", true, "date", "hash", "key", "about"));
    // Starts as a copy of the map's header to show what the scene overwrites. Fields the scene
    // leaves unset, such as the description, become empty or false, but "date" remains because the
    // scene message has no such field.
    QJSSceneConfig sceneHeader{header};
    ASSERT_TRUE(database.querySceneDataConfig(sceneHeader));
    EXPECT_THAT(static_cast<QJSMapConfig&>(sceneHeader),
                FieldsAre("test-map", 2, 9, "Test map", false, "date", "", "scene key", ""));

    // The container goes, and with it the map header and the ability to save, while the parsed
    // floors still answer.
    database.releaseMapData();
    EXPECT_FALSE(database.queryMapConfig(header) || database.save(path.c_str()));
    EXPECT_TRUE(findsInAnyCase(4, "cafe"));
}

/// Returns how many rooms lie in a circle around the whole map.
size_t queryEverything(const QJDataBaseComplier& database) {
    // The outputs of the other queries are ignored, as they run only to show that they return on
    // damaged data. A failed circle query counts as no rooms.
    QJSSceneData scene;
    std::vector<QJSModel> rooms;
    std::vector<QJSFacility> facilities;
    std::vector<QJSExternalModel> externalModels;
    std::vector<QJSGeoBase> geometries;
    std::vector<float> distances;
    Vec2d position;
    database.querySceneData(scene);
    database.queryModelGeoByGroupID(geometries, 1);
    database.queryModelCenterCoordByEID(1, 1, position);
    database.queryExternalModelCenterCoordByFID(1, "1-21", position);
    database.queryExternalModelInfoByCaseFuzzyName(externalModels, 1, "a");
    database.queryExternalModelInfoByPolygon(externalModels, 1, rectangle(0, 0, 50, 50));
    database.queryModelInfoByCaseFuzzyEName(rooms, 1, "a");
    database.queryFacilityInfoByCircle(facilities, distances, 1, {}, 100);
    return database.queryModelInfoByCircle(rooms, distances, 1, {}, 100) ? rooms.size() : 0;
}

TEST(DamagedDatabase, OpensAndAnswersWhereverTheDamageIs) {
    // Parsing damaged messages would otherwise flood the output with protobuf errors.
    const google::protobuf::LogSilencer silence;
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (const int version : {kWktDataVersion, kPackedDataVersion}) {
        MapBuilder map(version);
        map.floor(1).roomGrid(4).facility(20, {3, 3});
        map.floor(1).externalModel(21, {4, 4}).name("Statue");
        map.floor(1).navi.Clear();

        std::set<size_t> roomCounts;
        for (int round = 0; round < 500; ++round) {
            std::string bytes = map.bytes();
            for (int i = 0; i < 3; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
            // Every fourth round also cuts the bytes to a length from 1 to the full size, so never
            // to nothing.
            if (round % 4 == 0) bytes.resize(1 + random() % bytes.size());
            QJDataBaseComplier database;
            // Opening must succeed however the bytes are damaged; what cannot be read shows up as
            // missing answers.
            ASSERT_TRUE(database.init(blockOf(bytes)));
            roomCounts.insert(queryEverything(database));
        }
        // Each of the counts 0, 3 and 4 must occur at least once in the 500 rounds. Dropping the
        // whole floor for one bad room would never give 3.
        EXPECT_THAT(roomCounts, testing::IsSupersetOf({0, 3, 4}))
            << "damage should cost all, some or none of the rooms";
    }
}

}  // namespace
