/*
 * Loads one floor with a holed slab, an upright room and a turned room, and checks what their
 * nodes compute for drawing: normals, shaded colours, themes, pictures, texture coordinates and
 * heat maps. Tests change a node through setters such as setTheme, setSelected or setColorMap and
 * read back the arrays and flags that result. Several results depend on the order of these calls.
 * FakeHost supplies the pictures and counts how often one is requested.
 */
#include <cstdlib>

#include "database/data/areas/QJExtent.h"
#include "database/data/areas/QJModel.h"
#include "database/data/pictures/QJImage.h"
#include "features/areas/QJExtentNode.h"
#include "features/areas/QJModelLayer.h"
#include "features/areas/QJModelNode.h"
#include "scene/layers/QJExtentLayer.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"
#include "view/heatmap/QJColorMap.h"
#include "view/theme/QJTheme.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class AreaNodes : public testing::Test {
protected:
    static std::unique_ptr<QJSceneNode> load() {
        MapBuilder map(kPackedDataVersion, kFarOrigin);
        FloorBuilder& floor = map.floor(1);
        floor.extent(1, rectangle(0, 0, 60, 40), {rectangle(40, 20, 50, 30)});
        floor.room(2, rectangle(2, 2, 12, 8)).levels(3, 10);
        // 20 by 10, turned by atan(3 / 4).
        floor.room(3, {{20, 10}, {36, 22}, {30, 30}, {14, 18}}).levels(-1, 10);
        return loadScene(map);
    }

    AreaNodes() {
        QJResourceLoader::instance()->setThemeImagePath("theme/");
        host.pictures["theme/logo"] = {100, 16};
        usual.color.set(1, 0, 0, 0.8f);
        usual.imageName = "logo";
        chosen.color.set(0, 0, 1, 1);
        chosen.strokeColor.set(0, 1, 0, 1);
        chosen.strokeWidth = 5;
        chosen.textureName = "logo";
        chosen.textureSize = 3;
    }

    FakeHost host;
    QJModelTheme usual;
    QJModelTheme chosen;
    // Must stay above the references below, which are bound into its scene in order of
    // declaration.
    HeadlessView view{load()};
    QJLayerGroupNode& floor = *view.getSceneNode()->getLayerGroupNode(0);
    QJExtentNode& slab = *firstChild<QJExtentNode>(*firstChild<QJExtentLayer>(floor));
    QJModelNode& room = *findRoom(floor, "1-2");
    QJModelNode& turnedRoom = *findRoom(floor, "1-3");
};

TEST_F(AreaNodes, WallNormalsAreLevelAndPointAwayFromTheSolid) {
    const auto expectFacing = [](const QJPlane& solid, int vertex, const Vec3f& centre, float sign) {
        const Vec3f normal = solid.normals.at(vertex);
        const Vec3f outward = solid.vertices[vertex] - centre;
        EXPECT_NEAR(normal.length(), 1, 1e-6);
        EXPECT_EQ(normal.z(), 0);
        EXPECT_GT(sign * normal.x() * outward.x(), 0) << vertex;
        EXPECT_GT(sign * normal.y() * outward.y(), 0) << vertex;
    };
    for (int i = 0; i < 8; ++i) expectFacing(*room.getModelData(), i, {7000, 5000, 0}, 1);
    // The slab stores its outline as 0 to 3 and its hole as 4 to 7, then both again as 8 to 15.
    // Away from the solid means towards the centre of the hole, hence the sign of -1.
    for (const int i : {0, 1, 2, 3, 8, 9, 10, 11}) {
        expectFacing(*slab.getExtentData(), i, {30000, 20000, 0}, 1);
        expectFacing(*slab.getExtentData(), i + 4, {45000, 25000, 0}, -1);
    }
}

TEST_F(AreaNodes, ARoomFadesToGreyInTheShadeButIsNeverBrighterThanItsColour) {
    // Clears the flags first, so that the dirty bit can only come from setColor.
    room.unDirty(~0U);
    room.setColor({1, 0, 0.25f, 0.5f});
    EXPECT_TRUE(room.isDirty(QJModelNode::kDirtyColors));
    const auto& lights = room.getLightIntensities();
    ASSERT_EQ(lights.size(), 8U);
    EXPECT_THAT(lights, testing::AllOf(testing::Contains(0.75f), Each(testing::Le(1))));
    for (size_t i = 0; i < lights.size(); ++i) {
        // A light l mixes l parts of the colour with 1 - l parts of a grey of 0.25. At 0.75 red
        // becomes 0.75 + 0.0625 = 0.8125 and green 0.0625, while blue, already 0.25, and alpha
        // stay.
        const float grey = (1 - lights[i]) / 4;
        EXPECT_THAT(room.getColors()[i], IsNear(Vec4f(grey + lights[i], grey, 0.25f, 0.5f), 1e-6));
    }
}

TEST_F(AreaNodes, ARoomShowsTheThemeOfItsSelectionAndLoadsEachPictureOnce) {
    // With this cache emptied a second request would reach the host, so a count that stays put
    // shows that the node remembers its picture.
    const auto emptyLoaderCache = [] { QJResourceLoader::instance()->setThemeImagePath("theme/"); };
    room.setSelectedTheme(&chosen);
    room.setTheme(&usual);
    emptyLoaderCache();
    room.setTheme(&usual);
    // The factor applies to the theme's alpha: 0.8 * 0.5 = 0.4.
    room.alpha(0.5f);
    EXPECT_EQ(room.getColor(), Vec4f(1, 0, 0, 0.4f));
    EXPECT_EQ(room.getColors().back().a(), 0.4f);

    room.setSelected(true);
    // A usual theme set during selection does not show. The selected texture is fetched only once
    // setSelectedTheme runs on a selected room, so the count is still 1.
    room.setTheme(&usual);
    EXPECT_EQ(room.getColor(), chosen.color);
    EXPECT_EQ(room.getLineColor(), chosen.strokeColor);
    EXPECT_EQ(room.getLineWidth(), 5);
    EXPECT_FALSE(room.useSelectedTexture());
    EXPECT_EQ(host.count(FakeHost::kImage), 1);

    room.setSelectedTheme(&chosen);
    emptyLoaderCache();
    room.setSelectedTheme(&chosen);
    EXPECT_TRUE(room.useSelectedTexture());
    EXPECT_EQ(host.count(FakeHost::kImage), 2);

    room.setSelected(false);
    // The full alpha of 0.8 is back; the earlier factor is not kept.
    EXPECT_EQ(room.getColor(), usual.color);
}

TEST_F(AreaNodes, ASlabKeepsItsLookWithoutAThemeOfItsKind) {
    QJExtentTheme fill;
    fill.color.set(0, 1, 0, 0.5f);
    slab.setTheme(&fill);
    slab.setSelected(true);
    // A room's theme is the wrong kind for a slab. It and null leave the green fill in place,
    // whose alpha then becomes 0.5 * 0.5 = 0.25.
    slab.setSelectedTheme(&chosen);
    slab.setSelectedTheme(nullptr);
    slab.alpha(0.5f);
    EXPECT_EQ(slab.getTopColor(), Vec4f(0, 1, 0, 0.25f));
    EXPECT_EQ(slab.getColors().back().a(), 0.25f);
}

TEST_F(AreaNodes, APictureLiesTurnedAboveTheRoof) {
    // Pictures must be added before the first call: this one finds none, and the later call in the
    // loop does not make up for it.
    turnedRoom.initModeImageElements();
    for (QJModelNode* node : {&room, &turnedRoom}) {
        node->setTheme(&usual);
        node->addModelImageParameter({0, 0, 1, 1, 0});
        node->addModelImageParameter({7000, 5000, 2, 1, 90});
        node->initModeImageElements();
    }
    EXPECT_THAT(turnedRoom.getImageVertices(), IsEmpty()) << "the first call came before the picture";

    const auto& corners = room.getImageVertices();
    ASSERT_EQ(corners.size(), 8U);
    const auto at = [](float x, float y) { return IsNear(Vec3f(x, y, 3200), 0.01); };
    // The second picture measures 2 by 1, so 2000 by 1000 around (7000, 5000). Turned by 90
    // degrees it spans 1000 in x and 2000 in y.
    EXPECT_THAT(std::vector(corners.begin() + 4, corners.end()),
                ElementsAre(at(6500, 4000), at(7500, 4000), at(6500, 6000), at(7500, 6000)));
    EXPECT_THAT(room.getImageIndices(), ElementsAre(0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6));
    // The texture's sides are rounded up to powers of two, so a picture of 100 by 16 fills 100 of
    // 128 across and the full 16 down.
    EXPECT_EQ(room.getImageTextureCoords().at(7), Vec2f(100.0f / 128, 1));
}

TEST_F(AreaNodes, TheSelectedTextureRunsOverRoofAndWallsAtOneScale) {
    room.setSelected(true);
    room.setSelectedTheme(&chosen);
    room.initSelectedTextureCoords();
    const auto& coords = room.getSelectedTextureCoords();
    const auto& vertices = room.getModelData()->vertices;
    ASSERT_EQ(coords.size(), vertices.size());

    // Texture distance per unit of length. Equal values along the ring and down the walls mean
    // that the texture is not distorted.
    const auto stretch = [&](int a, int b) {
        return (coords[a] - coords[b]).length() / (vertices[a] - vertices[b]).length();
    };
    float largest = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(stretch(i, (i + 1) % 4) / stretch(0, 1), 1, 1e-4);
        EXPECT_NEAR(stretch(i, i + 4) / stretch(0, 1), 1, 1e-4);
        largest = std::max({largest, coords[i + 4].x(), coords[i + 4].y()});
    }
    EXPECT_FLOAT_EQ(largest, chosen.textureSize);
}

TEST_F(AreaNodes, MissingGeometryOrPicturesGiveNothingRatherThanNaN) {
    host.pictures.clear();
    auto* speck = new QJModel;
    speck->vertices = {{1, 1, 0}};
    speck->triangulateProcess();
    // A model without vertices, one with a single point, and data that is no model.
    for (QJData* data : std::initializer_list<QJData*>{new QJModel, speck, new QJData}) {
        QJModelNode node(data);
        node.setTheme(&usual);
        node.addModelImageParameter({0, 0, 1, 1, 0});
        node.initModeImageElements();
        node.initSelectedTextureCoords();
        EXPECT_THAT(node.getImageTextureCoords(), Each(Vec2f()));
        EXPECT_THAT(node.getSelectedTextureCoords(), IsEmpty());

        // Values other than zero reveal what gets written: size and orientation become 0, while
        // the centre is left alone.
        float width = 1, height = 1, orientation = 1;
        Vec2d centre(5, 5);
        node.getCurrentPixelSizeAndOritent(width, height, orientation, centre);
        EXPECT_EQ(Vec3f(width, height, orientation), Vec3f());
        EXPECT_EQ(centre, Vec2d(5, 5));
    }
}

TEST_F(AreaNodes, ARoomShowsWithinItsLevelsWhileItIsNotTransparent) {
    view.setScaleRange(0, 0);
    // Both limits are inclusive. The loop ends at 10, inside the range, so that afterwards only
    // the alpha can hide the room. The minimum of -1 keeps the turned room pickable throughout.
    for (const auto& [level, shown] : {std::pair(2.5, false), {3, true}, {10.5, false}, {10, true}}) {
        view.setCurrentRulerRatioLevel(level);
        view.render();
        EXPECT_EQ(room.isPickable(), shown) << level;
        EXPECT_TRUE(turnedRoom.isPickable());
    }
    floor.setAlpha(0);
    floor.updateRenderMatrix();
    EXPECT_FALSE(room.isPickable());
    EXPECT_TRUE(turnedRoom.isPickable());
}

TEST_F(AreaNodes, ARoomTellsItsSizeHeadingAndCentre) {
    float width = 0, height = 0, orientation = 0;
    Vec2d centre;
    turnedRoom.getCurrentPixelSizeAndOritent(width, height, orientation, centre);
    // The edge from (20, 10) to (36, 22) runs 16 by 12, so its length is 20 and its slope 0.75;
    // the next runs -6 by 8, length 10. The corners average to (25, 20).
    EXPECT_NEAR(width, 20, 1e-3);
    EXPECT_NEAR(height, 10, 1e-3);
    EXPECT_NEAR(std::tan(toRadians(orientation)), 0.75, 1e-3);
    EXPECT_THAT(centre, IsNear(kFarOrigin + Vec2d(25, 20), 1e-3));

    Vec2f onScreen;
    Vec2f expected;
    turnedRoom.getModelCenterPointCoord(onScreen);
    ASSERT_TRUE(view.calcPointCoord(centre, 1.5f, 1, expected));
    EXPECT_THAT(onScreen, IsNear(expected, 0.1));
}

TEST_F(AreaNodes, AHeatMapCoversTheFloorUntilAColourReplacesIt) {
    QJColorMap heat;
    heat.addBorder(std::make_unique<QJNodeBorder>(&slab));
    floor.setColorMap(&heat);
    EXPECT_TRUE(room.useColorMap() && slab.useTexture());
    EXPECT_THAT(slab.getTextureCoords(), Each(Vec2f())) << "the map has no picture yet";

    heat.calc();
    heat.createTexture(4, 4, static_cast<unsigned char*>(std::calloc(4 * 4, 4)));
    // Coordinates taken before the picture existed are zero, so the map is removed and set again
    // to get real ones.
    floor.setColorMap(nullptr);
    EXPECT_FALSE(room.useColorMap() || slab.useTexture());
    floor.setColorMap(&heat);
    for (const QJPlaneNode* area : std::initializer_list<QJPlaneNode*>{&slab, &room}) {
        Vec2f expected;
        heat.calcTextureCoord(area->getPlaneData()->vertices[2], expected);
        EXPECT_NE(expected, Vec2f());
        EXPECT_EQ(area->getTextureCoords()[2], expected);
    }

    room.setColor(usual.color);
    slab.setColor(usual.color);
    // Handing over the same map again does not undo the switch to a plain colour.
    room.setColorMap(&heat);
    EXPECT_FALSE(room.useColorMap() || slab.useTexture());
}

TEST_F(AreaNodes, ALayerUsesAHeatMapOnlyOnceItHasARenderer) {
    QJColorMap heat;
    QJModelLayer layer(new QJModelGroup);
    layer.setColorMap(&heat);
    EXPECT_FALSE(layer.useTexture());
    layer.initRender();
    // The map given before initRender did not take effect, so it is given again.
    layer.setColorMap(&heat);
    EXPECT_TRUE(layer.useTexture());
    layer.setColorMap(nullptr);
    EXPECT_FALSE(layer.useTexture());
}

}  // namespace
