/*
 * Builds small maps in memory, loads them and checks the resulting tree of scene, floors, layers
 * and features. As a rule a test fills a MapBuilder, passes its bytes through load() and gathers
 * objects of one class with allOf() or idsOf(), whose tree order the expected lists rely on.
 * EitherFormat runs its tests once with WKT and once with packed geometry; the plain tests aim at
 * one format, at damaged input or at the loader classes directly. Coordinates come out multiplied
 * by 1000, so 1.125 becomes 1125.
 */
#include <random>

#include <gmock/gmock.h>
#include <google/protobuf/stubs/logging.h>

#include "database/QJDataBaseComplier.h"
#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"
#include "database/data/QJScene.h"
#include "database/data/areas/QJExtent.h"
#include "database/data/areas/QJModel.h"
#include "database/data/areas/QJPolygon.h"
#include "database/data/points/QJExternalModel.h"
#include "database/data/points/QJFacility.h"
#include "database/data/points/QJLabel.h"
#include "database/data/points/QJPolygonLabel.h"
#include "database/loaders/QJDataLoader.h"
#include "database/loaders/QJLayerLoader1.h"
#include "support/MapBuilder.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;
using GeoItem = QJLayerLoader::GeoItem;
using LayerMessage = protobuf::Scene_Layer;

namespace {

// Yields null when loading fails or the root is no QJScene. The temporary folder is a local, so
// the tree must not need the file after the return.
QJDataRef<QJScene> load(const std::string& bytes) {
    const TempFolder folder;
    return QJDataRef<QJScene>(dynamic_cast<QJScene*>(QJLoadData(folder.write("test.map", bytes).c_str())));
}

/// The objects of a class below `root`, in tree order.
template <class Data>
std::vector<Data*> allOf(QJData& root) {
    std::vector<Data*> found;
    // The root itself counts, and the cast lets derived classes through: asking for QJPlane finds
    // rooms, polygons and extents alike.
    if (auto* match = dynamic_cast<Data*>(&root)) found.push_back(match);
    if (const auto* group = dynamic_cast<QJDataGroup*>(&root)) {
        for (QJData* child : group->getDatas()) {
            for (Data* match : allOf<Data>(*child)) found.push_back(match);
        }
    }
    return found;
}

template <class Data>
std::vector<int> idsOf(QJData& root) {
    std::vector<int> ids;
    for (const Data* data : allOf<Data>(root)) ids.push_back(data->id);
    return ids;
}

/// One feature of each kind, at coordinates that floats cannot hold before the origin is subtracted.
void furnish(MapBuilder& map) {
    map.scene.set_z(1);
    FloorBuilder& floor = map.floor(2).height(5);
    floor.extent(1, rectangle(0, 0, 40, 20), {rectangle(20, 5, 25, 10)});
    floor.room(2, {{1.125, 1.25}, {9.1, 1.3}, {8.7, 7.9}, {1.3, 6.1}}, {rectangle(3, 3, 4, 4)})
        .name("Cafe%rn%Bar")
        .ename("Cafe%rn%")
        .type(100)
        .levels(3, 20)
        .labelled({1.5, 2});
    floor.polygon(3, rectangle(10, 10, 15.1, 15.7)).name("Lawn").type(7);
    floor.polygonLabel(4, {12, 12}, "A%rn%B").width(2).angle(30);
    floor.facility(5, {30.25, 3}).type(9).levels(4, 18).geo.clear_height();
    floor.externalModel(6, {35, 15.5}).name("Tree").type(11);
}

// Replaces the packed geometry of an item. Each inner vector becomes one part and lists where its
// rings end in `values`: {{8, 16}} is one part of two rings, {{8}, {16}} two parts, {{}} one part
// without rings, and {} no part.
void setPacked(GeoItem& item, const std::vector<double>& values, const std::vector<std::vector<int>>& parts) {
    item.mutable_pts()->Assign(values.begin(), values.end());
    item.clear_idxs();
    for (const auto& ends : parts) item.add_idxs()->mutable_idxs()->Assign(ends.begin(), ends.end());
}

// Must hold for whatever tree a damaged file yields, since an index at or above vertexCount would
// address a vertex that does not exist.
void expectIndicesInRange(QJData& root) {
    const auto expectBelow = [](const std::vector<QJPlane::IndexList>& lists, int limit) {
        EXPECT_THAT(lists, testing::Each(testing::Each(testing::Lt(limit))));
    };
    for (const QJPlane* plane : allOf<QJPlane>(root)) {
        EXPECT_THAT(plane->vertices, SizeIs(plane->vertexCount));
        EXPECT_THAT(plane->vertices, testing::Each(testing::Truly(isFinite<Vec3f>)));
        expectBelow({plane->indices}, plane->vertexCount);
    }
    for (const QJModel* model : allOf<QJModel>(root)) {
        expectBelow(model->walls, model->vertexCount);
        expectBelow(model->frameLines, model->vertexCount);
    }
    for (const QJExtent* extent : allOf<QJExtent>(root)) expectBelow(extent->sideStrips, extent->vertexCount);
}

// The parameter is the data version. The builder is made from it before the body runs, so a body
// adds features without caring how geometry is encoded.
class EitherFormat : public testing::TestWithParam<int> {
protected:
    MapBuilder map{GetParam(), kFarOrigin};
};
INSTANTIATE_TEST_SUITE_P(DataLoader, EitherFormat, testing::Values(kWktDataVersion, kPackedDataVersion));

}  // namespace

TEST_P(EitherFormat, LoadsEveryKindOfFeature) {
    furnish(map);
    const auto scene = load(map.bytes());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getBoundingBox(), BoundingBox(0, 0, 3500, 40000, 20000, 7000));

    // The fid joins floor and eid, here floor 2 and room 2. The model keeps the raw separator in
    // its name; the label splits it.
    const QJModel& model = *allOf<QJModel>(*scene).at(0);
    EXPECT_EQ(std::tie(model.id, model.eid, model.fid, model.name, model.type, model.minLevel, model.maxLevel),
              std::tuple(2, 2, "2-2", "Cafe%rn%Bar", 100, 3, 20));
    EXPECT_EQ(model.vertices.at(0), Vec3f(1125, 1250, 7000));
    // One wall for the outline, one for the hole.
    EXPECT_THAT(model.walls, SizeIs(2));

    const QJLabel& label = *allOf<QJLabel>(*scene).at(0);
    EXPECT_EQ(std::tie(label.position, label.type, label.minLevel, label.text->id),
              std::tuple(Vec3f(1500, 2000, 4000), 100, 3, 2));
    EXPECT_THAT(label.text->lines, ElementsAre("Cafe", "Bar"));
    // "Cafe%rn%" ends in an empty piece, which is dropped, so a single line remains.
    EXPECT_EQ(std::tie(label.etext->singleLine, label.etext->text), std::tuple(true, "Cafe"));

    const QJPolygon& polygon = *allOf<QJPolygon>(*scene).at(0);
    EXPECT_EQ(std::tie(polygon.id, polygon.name, polygon.type, polygon.vertexCount), std::tuple(3, "Lawn", 7, 4));

    const QJPolygonLabel& areaLabel = *allOf<QJPolygonLabel>(*scene).at(0);
    EXPECT_EQ(std::tie(areaLabel.text->text, areaLabel.width, areaLabel.angle, areaLabel.fid),
              std::tuple("A%rn%B", 2, 30, ""));

    const QJFacility& facility = *allOf<QJFacility>(*scene).at(0);
    EXPECT_EQ(std::tie(facility.position, facility.type, facility.maxLevel, facility.height, facility.text),
              std::tuple(Vec3f(30250, 3000, 4000), 9, 18, QJData::kNoHeight, nullptr));

    const QJExternalModel& tree = *allOf<QJExternalModel>(*scene).at(0);
    EXPECT_EQ(std::tie(tree.position, tree.name, tree.type), std::tuple(Vec3f(35000, 15500, 4000), "Tree", 11));
}

// The first label has no type and takes 100 from the first of the two rooms with id 1. The second
// sets 0 itself, which is kept. The one with an empty text is not loaded, and the last finds no
// room and gets 0.
TEST_P(EitherFormat, LabelTakesItsOwnTypeOrThatOfTheFirstRoomWithItsId) {
    FloorBuilder& floor = map.floor(1);
    floor.room(1, rectangle(0, 0, 1, 1)).type(100);
    floor.room(1, rectangle(2, 0, 3, 1)).type(200);
    floor.label(1, {}, "inherits");
    floor.label(1, {}, "own").type(0);
    floor.label(1, {}, "");
    floor.label(2, {}, "no room");

    const auto scene = load(map.bytes());
    std::vector<int> types;
    for (const QJLabel* label : allOf<QJLabel>(*scene)) types.push_back(label->type);
    EXPECT_THAT(types, ElementsAre(100, 0, 0));
    // The 9 exceeds the two rooms here and room 1 is still found, while 0 finds nothing.
    EXPECT_EQ(QJLayerLoader::getModelInfoTypeByEid(&floor.biz, 9, 1), 100);
    EXPECT_EQ(QJLayerLoader::getModelInfoTypeByEid(&floor.biz, 0, 1), 0);
}

TEST_P(EitherFormat, ListsOfUnequalLengthEmptyOnlyTheirLayer) {
    furnish(map);
    // This entry has no geometry to go with it, so the two lists of rooms differ in length. All
    // rooms are then given up, while extent 1 and polygon 3 still load.
    map.floor(2).biz.add_modellayer()->set_eid(9);
    const auto scene = load(map.bytes());
    EXPECT_THAT(allOf<QJModelGroup>(*scene).at(0)->getDatas(), IsEmpty());
    EXPECT_THAT(idsOf<QJPlane>(*scene), ElementsAre(1, 3));
}

TEST_P(EitherFormat, SurvivesCutAndCorruptFiles) {
    const google::protobuf::LogSilencer silencer;
    furnish(map);
    const std::string intact = map.bytes();
    std::mt19937 random(7);
    int loaded = 0;
    // Every fifth round cuts the file, and round % 4 bytes are overwritten. At least 300 rounds
    // stay intact, those divisible by 4 but not by 5 (375 - 75), so the limit of 500 demands that
    // more than 200 of the others load too.
    for (int round = 0; round < 1500; ++round) {
        std::string bytes = intact;
        // Keeps at least one byte, as the modulo in the next line would otherwise divide by zero.
        if (round % 5 == 0) bytes.resize(1 + random() % bytes.size());
        for (int i = 0; i < round % 4; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        if (const auto scene = load(bytes)) {
            ++loaded;
            expectIndicesInRange(*scene);
        }
    }
    EXPECT_GT(loaded, 500);
}

TEST(DataLoader, BothFormatsGiveTheSameMeshes) {
    const auto meshesOf = [](int version) {
        MapBuilder map(version, kFarOrigin);
        furnish(map);
        const auto scene = load(map.bytes());
        std::vector<std::pair<QJPlane::Ring, QJPlane::IndexList>> meshes;
        // Copied, because the scene goes away when the lambda returns.
        for (const QJPlane* plane : allOf<QJPlane>(*scene)) meshes.emplace_back(plane->vertices, plane->indices);
        return meshes;
    };
    // Without this, two empty lists would pass as equal. The three are extent, room and polygon.
    EXPECT_THAT(meshesOf(kWktDataVersion), SizeIs(3));
    EXPECT_EQ(meshesOf(kWktDataVersion), meshesOf(kPackedDataVersion));
}

TEST(DataLoader, PackedRingEndsDecideOutlineAndHoles) {
    // Two closed triangles as x, y pairs, the second inside the first. Ring ends count numbers,
    // not points, from the start of the whole list. The closing point is dropped, so a triangle
    // makes 3 vertices in a polygon and 6 in a room.
    const std::vector<double> twoRings = {0, 0, 10, 0, 10, 10, 0, 0, 6, 1, 8, 1, 8, 3, 6, 1};
    struct Case {
        std::vector<std::vector<int>> parts;
        std::vector<int> vertexCounts;  ///< Of the room and the polygon, where they load.
        float firstX = 0;
    };
    // With {8, 16} the second triangle is a hole. Of two parts the last one wins and starts where
    // the first ended, hence x 6000. In {2, 10} the outline is a single point, and only the
    // polygon loads, starting at the second point. The rest give nothing: no part, an odd end, an
    // end beyond the 16 numbers, an empty ring, an end that goes backwards and a negative one.
    const Case cases[] = {
        {{{8}}, {6, 3}},
        {{{8, 16}}, {12, 6}},
        {{{8}, {16}}, {6, 3}, 6000},
        {{{2, 10}}, {3}, 10000},
        {{}, {}},
        {{{7}}, {}},
        {{{8, 18}}, {}},
        {{{8, 8}}, {}},
        {{{8}, {4}}, {}},
        {{{-2}}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.parts));
        MapBuilder map;
        setPacked(map.floor(1).room(1, rectangle(0, 0, 1, 1)).geo, twoRings, test.parts);
        setPacked(map.floor(1).polygon(2, rectangle(0, 0, 1, 1)).geo, twoRings, test.parts);
        const auto scene = load(map.bytes());

        std::vector<int> vertexCounts;
        for (const QJPlane* plane : allOf<QJPlane>(*scene)) {
            vertexCounts.push_back(plane->vertexCount);
            EXPECT_TRUE(plane->vertices[0].x() == test.firstX || plane->indices.empty());
        }
        EXPECT_EQ(vertexCounts, test.vertexCounts);
    }
}

TEST(DataLoader, DamagedPackedItemsAreLeftOut) {
    MapBuilder map;
    FloorBuilder& floor = map.floor(1);
    // Position 2 is the x of the second point. 1e300 is a finite double but far above the largest
    // float, about 3.4e38.
    floor.room(1, rectangle(0, 0, 1, 1)).geo.set_pts(2, NAN);
    floor.room(2, rectangle(0, 0, 1, 1)).geo.set_pts(2, 1e300);
    floor.room(3, rectangle(0, 0, 1, 1)).height(INFINITY);
    floor.room(4, rectangle(0, 0, 1, 1));
    // A point needs two finite numbers and one part, which may be empty. Facility 1 lacks its y, 2
    // lacks the part, 3 is infinite, and 4 loads.
    setPacked(floor.facility(1, {}).geo, {5}, {{}});
    setPacked(floor.facility(2, {}).geo, {5, 5}, {});
    setPacked(floor.facility(3, {}).geo, {5, INFINITY}, {{}});
    setPacked(floor.facility(4, {}).geo, {5, 5}, {{}});

    const auto scene = load(map.bytes());
    EXPECT_THAT(idsOf<QJModel>(*scene), ElementsAre(4));
    EXPECT_THAT(idsOf<QJFacility>(*scene), ElementsAre(4));
}

// 3e38 still fits a float, but multiplied by 1000 it overflows. Minus infinity counts as negative
// and therefore loads.
TEST(DataLoader, AFeatureIsLeftOutWhenFloatsCannotHoldItsHeight) {
    // A negative height is the usual one of the kind; extents take none.
    for (const auto& [height, loads] : {std::pair(NAN, false), {3e38f, false}, {-INFINITY, true}, {2.0f, true}}) {
        SCOPED_TRACE(height);
        MapBuilder map;
        FloorBuilder& floor = map.floor(1);
        floor.room(1, rectangle(0, 0, 1, 1)).height(height);
        floor.polygon(2, rectangle(0, 0, 1, 1)).height(height);
        floor.label(3, {1, 1}, "Shop").height(height);
        floor.polygonLabel(4, {1, 1}, "Hall").height(height);
        floor.facility(5, {1, 1}).height(height);
        floor.extent(6, rectangle(0, 0, 1, 1)).height(height);

        const auto scene = load(map.bytes());
        std::vector<int> ids = idsOf<QJPlane>(*scene);
        // QJLabel also brings in the polygon label with id 4. Collecting class by class loses the
        // tree order, so the comparison ignores order.
        for (const int id : idsOf<QJLabel>(*scene)) ids.push_back(id);
        for (const int id : idsOf<QJFacility>(*scene)) ids.push_back(id);
        EXPECT_THAT(ids, UnorderedElementsAreArray(loads ? std::vector{1, 2, 3, 4, 5, 6} : std::vector{6}));
    }
}

TEST(DataLoader, TextsKeepEveryByteOfTheirNames) {
    // The length must be given, since a string made from the bare literal would end at the zero
    // byte.
    const std::string name("Gate\0B", 6);
    MapBuilder map;
    map.floor(1).label(1, {1, 1}, name);
    map.floor(1).polygonLabel(2, {1, 1}, name);
    map.floor(1).facility(3, {1, 1}).name(name);

    const auto scene = load(map.bytes());
    std::vector<std::string> texts;
    for (const QJLabel* label : allOf<QJLabel>(*scene)) texts.push_back(label->text->text);
    texts.push_back(allOf<QJFacility>(*scene).at(0)->text->text);
    EXPECT_THAT(texts, ElementsAre(name, name, name));
}

TEST(DataLoader, AWktAreaMustBeAMultipolygonOfOnePolygon) {
    // Only the first text loads, once as a room and once as an extent. Its hole has just two
    // distinct points: the room drops it, the extent keeps it.
    const char* const texts[] = {
        "MULTIPOLYGON(((0 0, 10 0, 10 10, 0 0), (6 1, 8 1, 6 1)))",
        "POLYGON((0 0, 10 0, 10 10, 0 0))",
        "MULTIPOLYGON(((0 0, 1 0, 1 1, 0 0)), ((5 5, 6 5, 6 6, 5 5)))",
        "MULTIPOLYGON EMPTY",
        "MULTIPOLYGON(((0 0, 10",
    };
    MapBuilder map(kWktDataVersion);
    for (const char* text : texts) {
        map.floor(1).room(1, rectangle(0, 0, 1, 1)).geo.set_geo(text);
        map.floor(1).extent(2, rectangle(0, 0, 1, 1)).geo.set_geo(text);
    }
    const auto scene = load(map.bytes());
    const auto planes = allOf<QJPlane>(*scene);
    ASSERT_THAT(idsOf<QJPlane>(*scene), ElementsAre(1, 2));
    EXPECT_THAT(planes[0]->holes, IsEmpty());
    EXPECT_THAT(planes[1]->holes, ElementsAre(SizeIs(2)));
}

TEST(DataLoader, CopiesSceneFloorsAndLayers) {
    MapBuilder map;
    // The empty piece after the comma is read as 0.
    map.scene.set_defgid("3,");
    map.scene.set_scalelevel("0.5,1.5");
    FloorBuilder& floor = map.floor(3).name("Roof").height(5);
    // Line layers get no object in the tree, so two of this floor's three layers remain.
    floor.layer(LayerMessage::GEOLINE);
    floor.facility(1, {1, 2});
    floor.externalModel(2, {1, 2});
    LayerMessage& facilities = floor.layer(LayerMessage::GEOPOINT_POI);
    facilities.set_offsetx(12.5);
    // A height of 0 is taken as it stands and puts the facility at z 0, whereas the -1 below falls
    // back to the floor's 5, giving 5000.
    facilities.set_height(0);
    facilities.clear_isvisible();
    floor.layer(LayerMessage::GEOPOINT_MODEL).set_height(-1);
    map.floor(1);

    const auto scene = load(map.bytes());
    EXPECT_THAT(scene->defGid, ElementsAre(3, 0));
    EXPECT_THAT(scene->scaleLevel, ElementsAre(0.5, 1.5));
    EXPECT_THAT(idsOf<QJLayerGroup>(*scene), ElementsAre(3, 1));
    EXPECT_EQ(allOf<QJLayerGroup>(*scene).at(0)->gname, "Roof");
    EXPECT_THAT(allOf<QJLayer>(*scene), SizeIs(2));
    EXPECT_FALSE(allOf<QJFacilityGroup>(*scene).at(0)->isVisible);
    EXPECT_EQ(allOf<QJFacility>(*scene).at(0)->position, Vec3f(1000, 2000, 0));
    EXPECT_EQ(allOf<QJExternalModel>(*scene).at(0)->position, Vec3f(1000, 2000, 5000));
}

TEST(DataLoader, TheVersionOfTheSceneChoosesTheConverterAnewForEachLoad) {
    // Each refused version follows one that loads, so a converter left over from the load before
    // would show as a scene where null is due. The container names its own version, which must not
    // matter.
    for (const auto& [version, loads] : {std::pair(7, true), {0, false}, {2, true}, {-1, false}}) {
        MapBuilder map;
        map.floor(1).room(1, rectangle(0, 0, 1, 1));
        map.scene.set_file_ver(version);
        protobuf::Map container = map.container();
        container.set_file_ver(kWktDataVersion);

        const auto scene = load(container.SerializeAsString());
        EXPECT_EQ(scene && allOf<QJModel>(*scene).size() == 1, loads) << version;
        EXPECT_EQ(static_cast<bool>(scene), loads) << version;
    }
    EXPECT_EQ(QJLoadData(nullptr), nullptr);
    EXPECT_EQ(QJLoadData(TempFolder().path("missing.map").c_str()), nullptr);
}

TEST(DataLoader, ASceneOnItsOwnHasEmptyLayersOfWhichFiveKindsCanBeFilled) {
    MapBuilder map;
    furnish(map);
    const std::string sceneBytes = map.scene.SerializeAsString();
    QJDataLoader loader;
    EXPECT_EQ(loader.sceneLoad({}, {kPackedDataVersion, kSceneBuffer}), nullptr);
    EXPECT_EQ(loader.sceneLoad(blockOf(sceneBytes), {3, kSceneBuffer}), nullptr);

    const QJDataRef<> root(loader.sceneLoad(blockOf(sceneBytes), {kPackedDataVersion, kSceneBuffer}));
    ASSERT_TRUE(root);
    // The scene, one floor and seven layers, one for each kind that furnish() adds. The features
    // themselves come from the floor messages.
    EXPECT_THAT(allOf<QJData>(*root), SizeIs(1 + 1 + 7));

    const FloorBuilder& messages = map.floor(2);
    EXPECT_TRUE(QJDataConverter1().loadLayerGroup(&messages.geo, &messages.biz, allOf<QJScene>(*root).at(0),
                                                  allOf<QJLayerGroup>(*root).at(0)));
    for (const QJLayer* layer : allOf<QJLayer>(*root)) {
        // This converter leaves polygon labels and external models empty, which makes five filled
        // layers out of seven.
        const bool staysEmpty = (layer->getType() & (QJ_DATA_POLYGON_LABEL_GROUP | QJ_DATA_EXTERNAL_MODEL_GROUP)) != 0;
        EXPECT_EQ(layer->getDatas().empty(), staysEmpty) << layer->getType();
    }

    // The call that worked above returns null from here on.
    loader.deleteConverters();
    EXPECT_EQ(loader.sceneLoad(blockOf(sceneBytes), {kPackedDataVersion, kSceneBuffer}), nullptr);
}

TEST(LayerLoader, SplitsKeepingAllEmptyPiecesButTheLast) {
    std::vector<std::string> pieces;
    // Pieces are appended, so both calls fill one list. A separator that does not occur leaves the
    // text whole.
    QJLayerLoader::splitString("a|b||c|", "|", pieces);
    QJLayerLoader::splitString("d", "long separator", pieces);
    EXPECT_THAT(pieces, ElementsAre("a", "b", "", "c", "d"));
}
