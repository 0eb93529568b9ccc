/*
 * Checks how a stack of floors spreads in height, which floors show, which one has the focus and
 * how opaque each is. One test feeds heights straight to FloorStack; the fixture tests go through
 * the view and read the result back from its floor nodes. visibleFloors renders before it reads,
 * while liftOf and alphasFor do not.
 */
#include "ViewFixture.h"
#include "view/FloorStack.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class FloorsTest : public ViewFixture {
protected:
    std::vector<int> visibleFloors() {
        view->render();
        std::vector<int> ids;
        for (int id = 1; id <= 5; ++id) {
            if (floor(id)->getVisible()) ids.push_back(id);
        }
        return ids;
    }

    double liftOf(int id) const { return floor(id)->getMatrix().getTrans().z(); }

    std::vector<float> alphasFor(const std::vector<int>& ids, int focus) {
        std::vector<MultiDispalyPara> paras;
        view->clacMultiDisplayPara(ids, focus, paras);
        std::vector<float> alphas;
        for (const MultiDispalyPara& para : paras) alphas.push_back(para.alpha);
        return alphas;
    }
};

// Results follow the list position, not the height: {8, 4, 0} fans out like {0, 4, 8}. Equal
// heights stay together in spreadOver but part by 5000 in spacedBy. With no height at the focus, 2
// and 6 land at -2000 and 2000 whatever the spacing.
TEST(FloorStackTest, SpreadsFloorsAroundTheFocus) {
    constexpr std::nullopt_t kMissing = std::nullopt;
    const struct {
        std::vector<std::optional<float>> heights;
        int focus;
        std::vector<float> spread;
        std::vector<float> spacedBy5;
    } cases[] = {
        {{0, 4, 8}, 1, {-0.382f, 0, 0.382f}, {-5000, 0, 5000}},
        {{8, 4, 0}, 1, {-0.382f, 0, 0.382f}, {-5000, 0, 5000}},
        {{0, 4, 8, 12, 16}, 2, {-0.632f, -0.382f, 0, 0.382f, 0.632f}, {-10000, -5000, 0, 5000, 10000}},
        {{0, 4, 8}, 0, {0, 0.382f, 0.632f}, {0, 5000, 10000}},
        {{3, 3}, 0, {0, 0}, {0, 5000}},
        {{7}, 0, {0}, {0}},
        {{kMissing, 2, 6}, 0, {0, -0.5f, 0.5f}, {0, -2000, 2000}},
        {{kMissing}, 0, {0}, {0}},
        {{}, -1, {}, {}},
    };
    for (const auto& [heights, focus, spread, spacedBy5] : cases) {
        const FloorStack stack(heights, focus);
        EXPECT_THAT(stack.spreadOver(1), Pointwise(FloatNear(1e-6f), spread));
        EXPECT_EQ(stack.spacedBy(5), spacedBy5);
    }
}

TEST_F(FloorsTest, ExactlyTheListedFloorsShow) {
    map.scene.set_defgid("2,3");
    open();
    EXPECT_THAT(visibleFloors(), ElementsAre(2, 3));
    EXPECT_EQ(view->getFocusGroupID(), 3);

    view->translateTo(map.at(1, 1));
    view->setMultiDisplay(std::vector{1, 4, 5}, -1);
    EXPECT_THAT(visibleFloors(), ElementsAre(1, 4, 5));
    EXPECT_THAT(centre(), IsNear(Vec2d(20, 15), 1e-3));
    // The view is 25 map units high at the fit scale.
    EXPECT_NEAR(liftOf(5), 0.8 * 0.382 * 25000, 0.01);
    EXPECT_EQ(liftOf(4), 0);

    // Id 77 still takes a place in the stack, so floor 2 lies two steps from the focus, floor 5: 2
    // * 6 * 1000 = 12000.
    view->setMultiDisplay(std::vector<MultiDispalySatus>{{5, 1}, {77, 1}, {2, 1}}, 6.0f, 0);
    EXPECT_THAT(visibleFloors(), ElementsAre(2, 5));
    EXPECT_EQ(liftOf(2), 12000);
}

// The focus is a position counted from 0, so 3 in {1, 2, 3, 4} means floor 4. A position past the
// end still gives a listed floor, and an empty list gives -1.
TEST_F(FloorsTest, TheFocusAlwaysLiesInTheList) {
    const struct {
        std::vector<int> ids;
        int focus;
        int focusId;
    } steps[] = {{{1, 2, 3, 4}, 3, 4}, {{5, 4, 3, 2}, 9, 2}, {{1, 2, 3}, 3, 2}, {{}, 0, -1}, {{4}, 1, 4}};
    for (const auto& [ids, focus, focusId] : steps) {
        view->setMultiDisplay(ids, focus);
        EXPECT_EQ(view->getFocusGroupID(), focusId);
    }
}

TEST_F(FloorsTest, DescribingAStackKeepsOwnAlphasAndMovesNoFloor) {
    open();
    EXPECT_THAT(alphasFor({1, 2, 3}, 2), ElementsAre(0.2f, 0.2f, 1));
    EXPECT_EQ(view->getFocusGroupID(), 3);
    EXPECT_EQ(liftOf(1), 0);
    EXPECT_FALSE(view->isDirty());

    view->setMultiDisplay(std::vector<MultiDispalySatus>{{1, 0.3f}, {2, 0.6f}}, 0);
    // Floors 2 and 1 keep 0.6 and 0.3 although they changed places; 4 and 5 have no alpha of their
    // own.
    EXPECT_THAT(alphasFor({2, 4, 1, 5}, 0), ElementsAre(0.6f, 0.6f, 0.3f, 0));

    std::vector<MultiDispalyPara> paras;
    view->clacMultiDisplayPara({1, 2}, 0, paras, 2);
    EXPECT_EQ(paras.at(1).z, 2000);
}

}  // namespace
