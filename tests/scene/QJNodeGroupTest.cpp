/*
 * Tests nodes, groups and the factory that turns data into nodes, without loading a map. Nodes are
 * checked for their own and inherited matrices and for the masked and highlighted lists of each
 * view. Groups are checked for child order, ownership, the data group they mirror and the way a
 * visitor walks them.
 */
#include <gmock/gmock.h>

#include "database/data/QJLayer.h"
#include "scene/QJNodeCreator.h"
#include "scene/QJNodeGroup.h"
#include "scene/QJNodeStateCache.h"
#include "scene/QJNodeVisitor.h"
#include "view/QJView20.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Data that fills the box from (0, 0, 2) to (10, 4, 8).
struct BlockData : QJData {
    void calcBoundingBox() override { boundingBox_ = BoundingBox(0, 0, 2, 10, 4, 8); }
};

struct MortalNode : QJNode {
    // The counter is held by reference, so it must outlive the node, whose destructor writes to
    // it.
    explicit MortalNode(int& deaths) : deaths_(deaths) {}
    ~MortalNode() override { ++deaths_; }
    int& deaths_;
};

struct SharingGroup : QJNodeGroup {
    SharingGroup() { shareChildren(); }
};

void expectNear(const Vec3f& actual, const Vec3f& expected) {
    EXPECT_LT((actual - expected).length(), 1e-3f) << actual.x() << ", " << actual.y() << ", " << actual.z();
}

}  // namespace

TEST(Node, ScalesAndTurnsAboutTheMiddleOfItsFootprintThenMoves) {
    QJNode node(new BlockData);
    node.setScale({3, 1, 1});
    node.scale({2, 2, 2});
    node.setRotate({0, 0, kPi / 2});
    node.setTranslate({1, 0, 0});
    node.translate({0, 0, 1});

    // The pivot (5, 2, 2) is the middle of the box in x and y and its bottom in z. Scale and turn
    // leave it in place, so only the move shows; the z of 1 given to translate() counts as 1000.
    expectNear(Vec3f(5, 2, 2) * node.getMatrix(), {6, 2, 1002});
    // This point is (1, 0, 1) off the pivot. The two scales multiply to (6, 2, 2) and give (6, 0,
    // 2), the quarter turn gives (0, 6, 2), and the move is then added.
    expectNear(Vec3f(6, 2, 3) * node.getMatrix(), {6, 8, 1004});
}

TEST(Node, WithoutABoxPivotsAboutTheOrigin) {
    QJNode node;
    node.setScale({2, 2, 2});
    expectNear(Vec3f(1, 2, 3) * node.getMatrix(), {2, 4, 6});
}

TEST(Node, ALateChildComputesTheRenderMatrixThatAPushGivesIt) {
    const auto view = QJCreateView(QJViewType::kGLES20, nullptr);
    QJNodeGroup root;
    root.setView(view.get());
    root.setRotate({0, 0, 1});
    auto* layer = root.adoptNode(std::make_unique<QJNodeGroup>());
    layer->setTranslate({5, 0, 0});
    auto* pushed = layer->adoptNode(std::make_unique<QJNode>());
    root.updateRenderMatrix();

    // Added after the push, so initRenderMatrix() has to build the matrix from the parents.
    auto* late = layer->adoptNode(std::make_unique<QJNode>());
    late->initRenderMatrix();
    // The layer shifts the point to 6 on the x axis and the root turns it by 1 radian.
    expectNear(Vec3f(1, 0, 0) * pushed->getRenderMatrix(), Vec3f(std::cos(1.0f), std::sin(1.0f), 0) * 6);
    expectNear(Vec3f(1, 0, 0) * late->getRenderMatrix(), Vec3f(1, 0, 0) * pushed->getRenderMatrix());
}

TEST(Node, IsListedUnderItsViewUntilUnflaggedOrDeleted) {
    const auto view = QJCreateView(QJViewType::kGLES20, nullptr);
    const auto otherView = QJCreateView(QJViewType::kGLES20, nullptr);
    auto node = std::make_unique<QJNode>();
    node->setView(view.get());

    node->setMasked(true);
    // A second flag must not list the node twice, or the single unflag below would leave an entry.
    node->setMasked(true);
    node->setHighlight(true);
    EXPECT_FALSE(QJIsMaskedNodeEmpty(view.get()));
    EXPECT_TRUE(QJIsMaskedNodeEmpty(otherView.get()));

    node->setMasked(false);
    EXPECT_TRUE(QJIsMaskedNodeEmpty(view.get()));
    EXPECT_FALSE(QJIsHighlightNodeEmpty(view.get()));

    node.reset();
    EXPECT_TRUE(QJIsHighlightNodeEmpty(view.get()));
}

TEST(NodeGroup, InsertsOnceAndAppendsForAnIndexOutsideTheList) {
    QJNodeGroup group;
    QJNode* nodes[] = {new QJNode, new QJNode, new QJNode, new QJNode};
    // The list grows as [0], [0, 1], [2, 0, 1], [2, 0, 3, 1]; the repeated node and the null add
    // nothing.
    group.insertNode(nodes[0], 7);
    group.insertNode(nodes[1], -1);
    group.insertNode(nodes[2], 0);
    group.insertNode(nodes[3], 2);
    group.addNode(nodes[0]);
    group.addNode(nullptr);

    EXPECT_THAT(group.getChildren(), ElementsAre(nodes[2], nodes[0], nodes[3], nodes[1]));
    EXPECT_EQ(group.getChild(4), nullptr);
}

TEST(NodeGroup, KeepsItsDataGroupInStep) {
    auto* layer = new QJLayer;
    QJNodeGroup group(layer);
    QJNode* kept = group.adoptNode(std::make_unique<QJNode>(new QJData));
    QJNode* deleted = group.adoptNode(std::make_unique<QJNode>(new QJData));
    const std::unique_ptr<QJNode> removed(group.adoptNode(std::make_unique<QJNode>(new QJData)));

    // Must come before deleteAll(), which would otherwise delete a node that the unique_ptr
    // deletes too.
    removed->removeFromParent();
    group.deleteNode(deleted);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_THAT(layer->getDatas(), ElementsAre(kept->getData()));

    group.deleteAll();
    EXPECT_THAT(layer->getDatas(), IsEmpty());
}

TEST(NodeGroup, LeavesForeignAndStaleNodesAlone) {
    int deaths = 0;
    QJNodeGroup group;
    MortalNode foreign(deaths);
    QJNode* child = group.adoptNode(std::make_unique<MortalNode>(deaths));

    group.deleteNode(&foreign);
    group.deleteNode(child);
    // The pointer dangles by now, so deleteNode() may compare the address but must not read
    // through it.
    group.deleteNode(child);
    EXPECT_EQ(deaths, 1);
}

TEST(NodeGroup, ASharedChildStaysVisibleAndDiesWithItsLastHolder) {
    int deaths = 0;
    auto* shared = new MortalNode(deaths);
    SharingGroup first;
    auto second = std::make_unique<SharingGroup>();
    first.addNode(shared);
    second->addNode(shared);

    second->setVisible(false);
    second.reset();
    // Adding the node again must not count as another hold, or deleteAll() would leave it alive.
    first.addNode(shared);
    EXPECT_TRUE(shared->getVisible());
    EXPECT_EQ(deaths, 0);

    first.deleteAll();
    EXPECT_EQ(deaths, 1);
}

TEST(NodeGroup, AVisitorThatRefusesAGroupSkipsItsSubtree) {
    struct Collector : QJNodeVisitor {
        bool support(QJNode* node) override { return node->getVisible(); }
        void accept(QJNode* node) override { seen.push_back(node); }
        std::vector<QJNode*> seen;
    } collector;
    QJNodeGroup root;
    auto* hidden = root.adoptNode(std::make_unique<QJNodeGroup>());
    hidden->setVisible(false);
    // This child is itself visible, so its absence from the result shows that the walk stopped at
    // its parent.
    hidden->adoptNode(std::make_unique<QJNode>());
    QJNode* leaf = root.adoptNode(std::make_unique<QJNode>());

    root.apply(&collector);
    EXPECT_THAT(collector.seen, ElementsAre(&root, leaf));
}

TEST(NodeFactory, SkipsDataWithoutAnAdaptor) {
    auto* layer = new QJLayer;
    auto* inner = new QJDataGroup;
    inner->id = 7;
    layer->addData(new QJData);
    layer->addData(inner);

    const auto group = QJCreateNodeAs<QJNodeGroup>(layer);
    // Data and child positions can differ: inner is the second data but the first child, as the
    // plain QJData yields no node.
    ASSERT_EQ(group->getChildrenNumber(), 1);
    EXPECT_EQ(group->getChildByDataID(7), group->getChild(0));
    EXPECT_EQ(QJCreateNode(nullptr), nullptr);
}
