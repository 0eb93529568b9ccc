/*
 * Checks which billboards stay visible when several claim the same place on screen. The first part
 * runs CoverPass on random rectangles and compares it with a plain search through all earlier
 * winners. The second renders a small scene in which labels and facilities share one spot, and
 * reads off who is shown as level, cover mode and priority change.
 */
#include <deque>
#include <random>

#include "features/billboards/CoverPass.h"
#include "support/Captions.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"

namespace {

using HiddenNodes = CoverPass::HiddenNodes;

/// Stands at a given place on screen.
struct Rectangle : QJBillboardNode {
    // The foot is the middle of the lower edge, and y grows downwards: at (100, 50) with size 20
    // by 10 the rectangle covers x 90 to 110 and y 40 to 50.
    Rectangle(float x, float y, float width, float height) : QJBillboardNode(nullptr, QJ_NODE_LABEL), foot(x, y, 0) {
        pointRange_.set(width, height);
    }
    const Vec3f& getPointCoord() override { return foot; }

    [[nodiscard]] bool touches(const Rectangle& other) const {
        // Shared edges count as touching.
        return left() <= other.right() && other.left() <= right() && top() <= other.foot.y() && other.top() <= foot.y();
    }
    [[nodiscard]] float left() const { return foot.x() - pointRange_.x() / 2; }
    [[nodiscard]] float right() const { return foot.x() + pointRange_.x() / 2; }
    [[nodiscard]] float top() const { return foot.y() - pointRange_.y(); }

    Vec3f foot;
};

/// On whole points, so that many touch each other and the border exactly. Some are huge, and some are hidden.
std::deque<Rectangle> randomRectangles(unsigned seed) {
    std::mt19937 random(seed);
    const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % (limit + 1)); };
    std::deque<Rectangle> rectangles;
    for (int i = 0; i < 600; ++i) {
        const unsigned largest = i % 100 == 50 ? 300 : 24;
        // Braces fix the order of the draws from left to right, so a seed gives the same
        // rectangles everywhere. Feet range from -10 to 430 and from 0 to 340, up to 20 beyond the
        // viewport on each side.
        const Vec4f drawn{upTo(440) - 10, upTo(340), upTo(largest), upTo(largest)};
        rectangles.emplace_back(drawn[0], drawn[1], drawn[2], drawn[3]).setVisible(i % 7 != 3);
    }
    return rectangles;
}

TEST(CoverPass, CoversExactlyWhatIsOffScreenOrTouchesAnEarlierWinner) {
    const QJViewport viewport{10, 20, 400, 300};
    for (unsigned seed = 0; seed < 40; ++seed) {
        const HiddenNodes hiddenNodes = seed % 2 ? HiddenNodes::kTakeNoSpace : HiddenNodes::kLikeAnyOther;
        // Even seeds let hidden nodes claim space like the others; odd seeds let them claim none.
        const auto counts = [&](const Rectangle& node) { return node.getVisible() || seed % 2 == 0; };
        std::deque<Rectangle> rectangles = randomRectangles(seed);

        // In two halves, as two layers do it.
        std::vector<QJNode*> accepted(rectangles.size());
        int count = 0;
        const size_t half = rectangles.size() / 2;
        for (const size_t first : {size_t{0}, half}) {
            // The second pass gets the list and count of the first and must respect the winners
            // already in it.
            CoverPass pass(viewport, accepted, count, hiddenNodes);
            for (size_t i = first; i < first + half; ++i) pass.test(rectangles[i]);
        }

        std::vector<Rectangle*> winners;
        for (Rectangle& node : rectangles) {
            const bool onScreen =
                node.foot.x() >= 10 && node.foot.x() <= 410 && node.foot.y() >= 20 && node.foot.y() <= 320;
            const bool blocked = std::any_of(winners.begin(), winners.end(), [&](Rectangle* winner) {
                return counts(*winner) && winner->touches(node);
            });
            // The first node wins even off screen. Later ones must touch no winner that counts and
            // have their foot on screen, borders included; a node that takes no space is excused
            // from the screen test.
            const bool wins = winners.empty() || (!blocked && (onScreen || !counts(node)));
            ASSERT_EQ(node.isCovered(), !wins) << "seed " << seed << ", at " << node.foot.x() << ' ' << node.foot.y();
            if (wins) winners.push_back(&node);
        }
        accepted.resize(count);
        EXPECT_THAT(accepted, testing::ElementsAreArray(winners));
    }
}

/// Two labels and a facility on one spot.
class Crowd : public testing::Test {
protected:
    static std::unique_ptr<QJSceneNode> scene() {
        MapBuilder map;
        FloorBuilder& floor = map.floor(1);
        floor.extent(1, rectangle(0, 0, 40, 30));
        floor.label(1, {20, 15}, "Early").levels(3, 20);
        floor.label(2, {20, 15}, "Late").levels(18, 21);
        floor.facility(3, {20, 15}).name("Lift").levels(19, 20);
        floor.facility(4, {30, 15}).name("Always").levels(-1, 2);
        return loadScene(map);
    }

    Crowd() { view.setScaleRange(0, 0); }

    /// The eids of those on the spot that a frame at this level draws.
    std::vector<int> shownAt(double level) {
        view.setCurrentRulerRatioLevel(level);
        view.render();
        std::vector<int> shown;
        const std::vector<QJBillboardNode*> nodes{&labelOn(floor, 1), &labelOn(floor, 2), &facilityOn(floor, 3)};
        for (const QJBillboardNode* node : nodes) {
            if (node->isPickable() && !node->isCovered()) shown.push_back(node->getData()->id);
        }
        return shown;
    }

    FakeHost host;
    HeadlessView view{scene()};
    QJLayerGroupNode& floor = *view.getSceneNode()->getLayerGroupNode(0);
};

TEST_F(Crowd, ALabelOutsideItsLevelsMakesWay) {
    // At 20 all three are within their levels and label 1 wins. At 20.5 only label 2 is left, and
    // at 21.5 none.
    EXPECT_EQ(shownAt(20), std::vector{1});
    EXPECT_EQ(shownAt(20.5), std::vector{2});
    EXPECT_EQ(shownAt(21.5), std::vector<int>{});
    EXPECT_TRUE(facilityOn(floor, 4).isPickable());
}

TEST_F(Crowd, CoverModeOrdersTheLabels) {
    floor.getLabelLayer()->setQJLabelCoverMode(QJLabelCoverMode::kMinLevelFirst);
    // The label with the higher minimum goes first, 18 before 3. At 17 label 2 is out of its
    // levels and makes way.
    EXPECT_EQ(shownAt(19), std::vector{2});
    EXPECT_EQ(shownAt(17), std::vector{1});

    // The labels keep their flags and claim nothing.
    floor.getLabelLayer()->setQJLabelCoverMode(static_cast<QJLabelCoverMode>(2));
    // Depends on the frame at 17 just before, which left both labels uncovered; after the one at
    // 19, label 1 would have kept its covered flag.
    EXPECT_EQ(shownAt(19), (std::vector{1, 2, 3}));
}

TEST_F(Crowd, AFacilityThatGoesFirstCoversLabelsEvenWhileItDoesNotShow) {
    view.setFacilityLabelCoverPriority(MapFacilityLabelCoverPriority::kFacilitiesFirst);
    EXPECT_EQ(shownAt(19), std::vector{3});
    // The facility starts at level 19, so at 18 it is not drawn, yet it still covers both labels.
    EXPECT_EQ(shownAt(18), std::vector<int>{});
}

}  // namespace
