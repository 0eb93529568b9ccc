/*
 * Tests scene and floor nodes: the lookup of floors and their boxes, the render mode passed down
 * from the scene, the layers a floor creates on demand and the order in which its cover layers
 * run. Small subclasses record what reaches them or open up inherited methods, so that the tests
 * can read the outcome directly.
 */
#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"
#include "features/areas/QJModelLayer.h"
#include "scene/layers/QJCoverLayer.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

TEST(SceneNode, FindsFloorsPastALayerThatSharesTheirId) {
    MapBuilder map;
    map.floor(0).extent(1, rectangle(10, 0, 50, 20));
    map.floor(7).room(1, rectangle(0, 0, 5, 5));
    const auto scene = loadScene(map);
    QJLayerGroupNode* ground = scene->getLayerGroupNode(0);
    ASSERT_NE(ground, nullptr);
    // Moves the floors to positions 1 and 2. Position 0 now holds a layer that is no floor, so the
    // lookup by position returns null there, while lookups by id still find the floors.
    scene->insertNode(new QJNodeGroup(new QJLineGroup), 0);

    EXPECT_EQ(scene->getLayerGroupNodeByDataID(0), ground);
    EXPECT_EQ(scene->getLayerGroupNodeByGroupID(7), scene->getChild(2));
    EXPECT_EQ(scene->getLayerGroupNodeByGroupID(8), nullptr);
    EXPECT_EQ(scene->getLayerGroupNode(0), nullptr);
    EXPECT_EQ(scene->getLayerGroupNode(3), nullptr);

    const OBB& box = scene->getOBB(0);
    EXPECT_TRUE(box.valid());
    // The extent spans 10 to 50 and 0 to 20, so its centre is (30, 10) and its half size (20, 10),
    // times 1000. In z the box runs from -500 to 0.
    EXPECT_THAT(box.centre(), IsNear(Vec3f(30000, 10000, -250), 1));
    EXPECT_THAT(box.halfExtents(), IsNear(Vec3f(20000, 10000, 250), 1));
    // Floor 7 has a room but no extent, and there is no floor 8; both give an invalid box.
    EXPECT_FALSE(scene->getOBB(7).valid());
    EXPECT_FALSE(scene->getOBB(8).valid());
}

TEST(SceneNode, HandsTheRenderModeToTheChildrenOfModelLayersOnly) {
    struct Listener : QJNode {
        void setRenderMode(RenderMode newMode) override { mode = newMode; }
        RenderMode mode = RenderMode::kAll;
    };
    QJSceneNode scene(nullptr);
    const auto listenIn = [&](QJData* layerData) {
        auto* floor = scene.adoptNode(std::make_unique<QJLayerGroupNode>(nullptr));
        return floor->adoptNode(QJCreateNodeAs<QJNodeGroup>(layerData))->adoptNode(std::make_unique<Listener>());
    };
    const Listener* slab = listenIn(new QJExtentGroup);
    // Two floors with a model layer, so handing the mode to the first one alone would fail.
    const Listener* rooms[] = {listenIn(new QJModelGroup), listenIn(new QJModelGroup)};

    scene.setRenderMode(QJNode::RenderMode::kSelectedOnly);
    EXPECT_EQ(slab->mode, QJNode::RenderMode::kAll);
    for (const Listener* room : rooms) EXPECT_EQ(room->mode, QJNode::RenderMode::kSelectedOnly);
}

struct OpenFloor : QJLayerGroupNode {
    OpenFloor() : QJLayerGroupNode(new QJLayerGroup) {}
    using QJLayerGroupNode::createLayer;
    using QJLayerGroupNode::getOrCreateLayer;
};

TEST(FloorNode, RemembersTheLayersItCreatedUntilTheyLeave) {
    OpenFloor floor;
    const auto defaultLayer = [&] { return floor.getOrCreateLayer<QJModelLayer, QJModelGroup>(); };
    // Has the same kind of data as the default layer, yet defaultLayer() does not take it, because
    // the floor did not create it.
    QJNode* fromTheMap = floor.adoptNode(QJCreateNode(new QJModelGroup));
    QJNode* first = defaultLayer();
    QJNode* second = floor.createLayer<QJModelLayer, QJModelGroup>();
    // Goes in at position 0 and brings no data, which is why four children have three datas.
    QJNode* withoutData = floor.getOrCreateLayer<QJNodeGroup>(0);
    EXPECT_THAT(floor.getChildren(), testing::ElementsAre(withoutData, fromTheMap, first, second));
    EXPECT_EQ(floor.getLayerGroupData()->getDatas().size(), 3U);
    EXPECT_EQ(defaultLayer(), first);

    floor.deleteNode(first);
    EXPECT_EQ(defaultLayer(), second);
    floor.deleteAll();
    // Has to be a child again, not a remembered pointer to a layer that deleteAll() freed.
    EXPECT_TRUE(floor.hasChild(defaultLayer()));
}

/// Claims a place for each of its children, and notes where in the shared list it began.
struct ClaimingLayer : QJNodeGroup, QJCoverLayer {
    ClaimingLayer(QJNodeType type, int childCount) {
        type_ = type;
        for (int i = 0; i < childCount; ++i) addNode(new QJNode);
    }

    void updateNodesCoverStatus(std::vector<QJNode*>& accepted, int& count) override {
        start = count;
        // at() throws past the end, so the list must be sized for the children before the pass
        // starts.
        for (QJNode* child : getChildren()) accepted.at(count++) = child;
    }

    static constexpr int kNotRun = -1;
    int start = kNotRun;
};

TEST(FloorNode, RunsTheCoverPassInTheOrderOfTheView) {
    MapBuilder map;
    map.floor(1).extent(1, rectangle(0, 0, 40, 20));
    HeadlessView view(loadScene(map));
    QJLayerGroupNode& floor = *view.getSceneNode()->getLayerGroupNode(0);
    auto* labels = floor.adoptNode(std::make_unique<ClaimingLayer>(QJ_NODE_LABEL_LAYER, 3));
    auto* facilities = floor.adoptNode(std::make_unique<ClaimingLayer>(QJ_NODE_FACILITY_LAYER, 2));
    const auto startsWith = [&](int priority) {
        // A layer that is not run keeps its old start, so both are reset before each render.
        labels->start = facilities->start = ClaimingLayer::kNotRun;
        view.setFacilityLabelCoverPriority(static_cast<MapFacilityLabelCoverPriority>(priority));
        view.render();
        return std::pair(labels->start, facilities->start);
    };
    // With 0 the three labels take places 0 to 2 and the facilities start at 3; with 1 the two
    // facilities go first and the labels start at 2. With 2 neither layer runs.
    EXPECT_EQ(startsWith(0), std::pair(0, 3));
    EXPECT_EQ(startsWith(1), std::pair(2, 0));
    EXPECT_EQ(startsWith(2), std::pair(ClaimingLayer::kNotRun, ClaimingLayer::kNotRun));

    ClaimingLayer stranger(QJ_NODE_LABEL_LAYER, 0);
    // It has the type of the labels but is no child, so the floor must not forget its own label
    // layer.
    floor.deleteNode(&stranger);
    EXPECT_EQ(startsWith(0), std::pair(0, 3));

    floor.removeNode(labels);
    const std::unique_ptr<QJNode> removed(labels);
    EXPECT_EQ(startsWith(0), std::pair(ClaimingLayer::kNotRun, 0));
}

}  // namespace
