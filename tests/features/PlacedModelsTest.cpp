/*
 * Places glTF models in a scene in two ways: as external models that belong to the map and receive
 * a file through a theme, and as dynamic models added by name. ModelFolder writes the files,
 * MapWithTwoModels supplies two objects, and the tests read the results from matrices, bounding
 * boxes and picking rays. Loaded models go through a cache that external models of one view share,
 * so several tests also check when an entry appears, is reused and disappears.
 */
#include "features/models/QJDynamicModelLayer.h"
#include "features/models/QJDynamicModelNode.h"
#include "features/models/QJExternalModelNode.h"
#include "scene/QJNodeStateCache.h"
#include "scene/models/QJGLTFModelNode.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"
#include "support/ModelFolder.h"

namespace {

constexpr double kRounding = 0.01;

// The objects are found under floor and number, "1-2" and "1-3". The extent is centred on the
// map's zero point.
struct MapWithTwoModels : MapBuilder {
    MapWithTwoModels() {
        floor(1).extent(1, rectangle(-20, -15, 20, 15));
        floor(1).externalModel(2, {5, 2});
        floor(1).externalModel(3, {-15, -10});
    }
};

class PlacedModels : public testing::Test {
protected:
    QJExternalModelNode& model(const std::string& fid) { return externalModel(*view.getSceneNode(), fid); }

    QJDynamicModelNode& addDynamic(const char* name) {
        QJDynamicModelLayer* layer = view.getSceneNode()->getOrCreateDynamicModelLayer();
        return dynamic_cast<QJDynamicModelNode&>(*layer->getChild(layer->addDynamicModelNode(name)));
    }

    /// The external model under a point of the map that is 1 above the floor.
    const QJNode* tap(double x, double y) {
        Vec2f point;
        // A point that does not fall on the screen would make the ray meaningless, so this is
        // checked before the ray is made.
        EXPECT_TRUE(view.calcPointCoord(map.at(x, y), 1, 1, point));
        const auto ray = view.createQJLineSegmentIntersector(point, kPickExternalModels);
        view.getSceneNode()->apply(ray.get());
        // Takes only the first hit of the ordered result. No hit gives null, which the tests use
        // as "nothing here".
        return ray->getIntersections().empty() ? nullptr : ray->getIntersections().begin()->second.node;
    }

    // The folder comes first among the members: the themes below are made by it, and the view is
    // destroyed before it.
    ModelFolder folder;
    QJTheme* strip10 = folder.write("old.gltf", ModelFolder::kStrip10);
    QJTheme* strip20 = folder.write("new.gltf", ModelFolder::kStrip20);
    const MapWithTwoModels map;
    HeadlessView view{loadScene(map)};
};

TEST_F(PlacedModels, TheThemeTurnsScalesAndMovesAModelAboutItsObject) {
    QJExternalModelNode& node = model("1-2");
    const Vec3f position = node.getExternalModelData()->position;
    EXPECT_THAT(Vec3f(1, 0, 0) * node.getMatrix(), IsNear(position + Vec3f(1000, 0, 0), kRounding));

    // The turn takes (1, 0, 0) to +y, which is 1000 scene units, and the move adds 1000 in x. The
    // turn therefore does not act on the move.
    node.setThemeMatrix({1, 0, 0}, {0, 0, 90}, {1, 1, 1});
    EXPECT_THAT(Vec3f(1, 0, 0) * node.getMatrix(), IsNear(position + Vec3f(1000, 1000, 0), kRounding));
    // About z first, then x, and the scale last.
    node.setThemeMatrix({}, {90, 0, 90}, {1, 2, 3});
    // The turn about z gives (0, 1, 0), the turn about x gives (0, 0, 1), and the z scale of 3
    // makes it 3000. The move of the call before is gone, so each call replaces the whole matrix.
    EXPECT_THAT(Vec3f(1, 0, 0) * node.getMatrix(), IsNear(position + Vec3f(0, 0, 3000), kRounding));
}

TEST_F(PlacedModels, ATapFindsAModelOfEitherVersionAlsoAfterItMoved) {
    // The objects exist but have no model yet, so there is nothing to hit.
    EXPECT_EQ(tap(11, 2), nullptr);
    model("1-2").setTheme(strip10);
    model("1-3").setTheme(strip20);
    EXPECT_EQ(tap(11, 2), &model("1-2"));
    EXPECT_EQ(tap(-9, -10), &model("1-3"));

    model("1-2").setThemeMatrix({-5, 0, 0}, {0, 0, 90}, {1, 1, 1});
    EXPECT_EQ(tap(11, 2), nullptr);
    // The model now stands at (0, 2), and the point that was 6 units along x is 6 units along y: 2
    // + 6 = 8. The old place must be empty, as the ray has to use the current matrix.
    EXPECT_EQ(tap(0, 8), &model("1-2"));
    model("1-2").setVisible(false);
    EXPECT_EQ(tap(0, 8), nullptr);
}

TEST_F(PlacedModels, TheFirstModelThatLoadsStays) {
    QJExternalModelNode& node = model("1-2");
    QJModelTheme ofAnotherKind;
    // An empty name, an absent file and a theme of another class all have to leave the node able
    // to accept a later theme.
    for (QJTheme* theme : {folder.themeOf(""), folder.themeOf("missing.gltf"), static_cast<QJTheme*>(&ofAnotherKind)}) {
        node.setTheme(theme);
    }
    // The file is valid, but a selected theme does not load a model.
    node.setSelectedTheme(strip20);
    EXPECT_EQ(node.getGLTFModelData(), nullptr);
    EXPECT_FALSE(node.getBoundingBox().valid());
    EXPECT_TRUE(QJNodeCache::instance()->isEmpty());

    node.setTheme(strip10);
    // Ignored, because a model is already there: one child remains, and it is the version 1.0
    // file.
    node.setTheme(strip20);
    EXPECT_EQ(node.getChildrenNumber(), 1);
    EXPECT_EQ(node.getGLTFModelNode()->getGLTFVersion(), QJGLTFVersion::k10);
}

TEST_F(PlacedModels, ThemeModelsAreSharedWithinAViewOnly) {
    model("1-2").setTheme(strip20);
    const QJGLTFModelNode* shared = model("1-2").getGLTFModelNode();
    const QJRender* render = shared->getRender();
    {
        // The inner scope destroys the second view before the checks that follow, which shows that
        // its end leaves the first view's entry alone.
        HeadlessView other(loadScene(map));
        QJExternalModelNode& twin = externalModel(*other.getSceneNode(), "1-2");
        twin.setTheme(strip20);
        EXPECT_NE(twin.getGLTFModelNode(), shared);
    }
    // Neither the other view's node nor a dynamic one of the same name takes the entry along.
    QJDynamicModelNode& dynamic = addDynamic("new.gltf");
    EXPECT_NE(dynamic.getGLTFModelNode(), shared);
    view.getSceneNode()->deleteNode(dynamic.getParent());

    model("1-3").setTheme(strip20);
    EXPECT_EQ(model("1-3").getGLTFModelNode(), shared);
    EXPECT_EQ(shared->getRender(), render);
    EXPECT_EQ(shared->getView(), &view);

    // One of the two users lets go, so the count of 1 is the reference held by "1-3".
    model("1-2").deleteAll();
    EXPECT_EQ(model("1-2").getGLTFModelData(), nullptr);
    EXPECT_EQ(shared->getReferenceCount(), 1);
    // The last user goes with the scene. shared dangles from here on, so only the cache is asked.
    view.deleteSceneNode();
    EXPECT_TRUE(QJNodeCache::instance()->isEmpty());
}

TEST_F(PlacedModels, ADynamicModelStandsAboveItsFloorOrStaysWhereItWas) {
    QJDynamicModelNode& node = addDynamic("new.gltf");
    node.updateScale(2);
    node.updateRotate(90);
    node.updatePositionByMapCoord(1, 0, map.at(5, 2));
    // Floor 99 does not exist, and the node must stay at the position set one line above.
    node.updatePositionByMapCoord(99, 0, map.at(0, 0));

    // The node stands 800 above the external model's position. At scale 2 the box is 4000 wide,
    // 16000 long and 2000 up, and the turn by 90 degrees puts the length along y.
    const Vec3f anchor = model("1-2").getExternalModelData()->position + Vec3f(0, 0, 800);
    EXPECT_THAT(node.getBoundingBox()._min, IsNear(anchor + Vec3f(-2000, 0, 2000), kRounding));
    EXPECT_THAT(node.getBoundingBox()._max, IsNear(anchor + Vec3f(2000, 16000, 2000), kRounding));

    node.setHighlight(true);
    EXPECT_TRUE(node.getHighlight());
    // The highlight is kept in the node itself, and the view's shared highlight node gains
    // nothing.
    EXPECT_TRUE(QJIsHighlightNodeEmpty(&view));
}

TEST_F(PlacedModels, ADynamicModelThatDoesNotLoadIsEmpty) {
    QJDynamicModelLayer* layer = view.getSceneNode()->getOrCreateDynamicModelLayer();
    EXPECT_EQ(layer->addDynamicModelNode(""), -1);
    EXPECT_EQ(layer->addDynamicModelNode(nullptr), -1);

    // Unlike an empty name, a file that cannot be found still gives a node in the layer. A second
    // init and a move must cope with the missing model.
    QJDynamicModelNode& node = addDynamic("missing.gltf");
    node.init();
    node.setPosition({1, 2, 3});
    EXPECT_EQ(node.getParent(), layer);
    EXPECT_EQ(node.getChildrenNumber(), 1);
    EXPECT_FALSE(node.getBoundingBox().valid());
}

}  // namespace
