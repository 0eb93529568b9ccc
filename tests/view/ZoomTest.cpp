/*
 * Checks how the view's scale, its ruler ratio and the zoom levels relate, and how ranges limit
 * them. The ruler ratio is ground length over length on the screen, so a higher level means a
 * smaller ratio and a larger scale. Tests that change the map's settings do so before open, which
 * is when the scene is loaded from them.
 */
#include "ViewFixture.h"

namespace {

using ZoomTest = ViewFixture;

TEST_F(ZoomTest, TheSceneStartsFittedAndCentred) {
    map.scene.set_rotateanglex(15);
    open();
    EXPECT_FLOAT_EQ(view->getFitScale(), 2.0 / 50000);
    EXPECT_NEAR(view->getRotate(), 0, 1e-6);
    EXPECT_FLOAT_EQ(view->getIncline(), toRadians(30));
    EXPECT_THAT(centre(), IsNear(Vec2d(20, 15), 1e-3));
    // 50 m over 1000 points, each of two dots at 163 dpi.
    EXPECT_NEAR(view->getCurrentRulerRatio(), 5000 / (2000 / 163.0 * 2.54), 1e-3);
    EXPECT_EQ(view->getZoomLevel(), view->getCurrentRulerRatioLevel());

    map.scene.set_height(100);
    open();
    // The width of the view spans 2 in GL units and its height only 1. At 100 m the height decides
    // the fit, giving 1 over 100000.
    EXPECT_FLOAT_EQ(view->getFitScale(), 1.0 / 100000);
}

TEST_F(ZoomTest, AnEmptySceneHasAUsableScale) {
    const MapBuilder empty;
    view->setViewPort(0, 0, kWidth, kHeight);
    view->setSceneNode(loadScene(empty));
    view->render();
    ASSERT_NE(view->getSceneNode(), nullptr);
    EXPECT_EQ(view->getFitScale(), 1);
    EXPECT_EQ(view->getFocusGroupID(), -1);
}

TEST_F(ZoomTest, WholeLevelsReadBackExactly) {
    open();
    for (const float dpi : {163.0f, 96.0f, 441.3f}) {
        view->setDeviceDpi(dpi);
        // Drops the range left from the previous resolution.
        view->resetViewAngle();
        for (float level = 1; level <= 29; ++level) {
            ASSERT_TRUE(view->setScaleRangeWithRulerRatioLevel(1, 29));
            view->setCurrentRulerRatioLevel(level);
            EXPECT_EQ(view->getZoomLevel(), level);

            ASSERT_TRUE(view->setScaleRangeWithRulerRatioLevel(1, level));
            // The view already stands at the upper end of the range, so zooming in must stop
            // exactly there, without a rounding error in the level.
            view->zoom(3);
            EXPECT_EQ(view->getZoomLevel(), level);
        }
    }
}

TEST_F(ZoomTest, LevelsAndRatiosFollowTheTable) {
    map.scene.clear_scalelevel();
    open();
    const struct {
        // Levels are interpolated by ratio: 423 lies midway between 564 for level 20 and 282 for
        // level 21, hence 20.5. A ratio outside the table reads as level 0 but is still set.
        float ratio;
        double level;
    } cases[] = {{1.5f, 28.5}, {423, 20.5}, {18489334, 5}, {1e9f, 0}, {0.001f, 0}};
    for (const auto& [ratio, level] : cases) {
        view->setRulerRatio(ratio);
        EXPECT_NEAR(view->getZoomLevel(), level, 1e-9);
        EXPECT_FLOAT_EQ(view->getCurrentRulerRatio(), ratio);
    }

    view->setCurrentRulerRatioLevel(-5);
    EXPECT_EQ(view->getZoomLevel(), 1);
    view->setCurrentRulerRatioLevel(1e9);
    EXPECT_FLOAT_EQ(view->getCurrentRulerRatio(), 0.01f);
    EXPECT_DOUBLE_EQ(view->getTheScaleWithRatioLevel(30), view->getScale());
    // Going from level to scale, the interpolation runs over the scales and not over the ratios.
    EXPECT_DOUBLE_EQ(view->getTheScaleWithRatioLevel(2.5f),
                     (view->getTheScaleWithRatioLevel(2) + view->getTheScaleWithRatioLevel(3)) / 2);
}

TEST_F(ZoomTest, TheRangeBoundsLaterChangesUntilAReset) {
    open();
    view->setScaleRangeWithRulerRatio(282, 1128);
    // Below the first level, reversed, above level 29, and not a number.
    for (const Vec2f& bad : {Vec2f(0.5f, 10), Vec2f(10, 3), Vec2f(3, 29.5f), Vec2f(kNaN, 5)}) {
        EXPECT_FALSE(view->setScaleRangeWithRulerRatioLevel(bad.x(), bad.y()));
    }
    // The starting ratio of about 160 is outside the new range, yet setting the range does not
    // move the view.
    EXPECT_FALSE(view->isDirty());
    Vec2f range;
    view->getRulerRatioLevelRange(range.x(), range.y());
    EXPECT_EQ(range, Vec2f(19, 21));
    view->getRulerRatioRange(range.x(), range.y());
    // Ordered by level like the range above, so the larger ratio comes first.
    EXPECT_EQ(range, Vec2f(1128, 282));
    view->zoom(-1);
    EXPECT_EQ(view->getZoomLevel(), 19);

    view->resetViewAngle();
    view->zoom(1000);
    EXPECT_FLOAT_EQ(view->getZoomRatio(), 16);
}

TEST_F(ZoomTest, AnOpenRangeNeverLetsTheScaleCollapse) {
    map.scene.clear_scalelevel();
    open();
    view->zoom(1000);
    view->zoom(0);
    view->setRulerRatio(0);
    // The zero factor and the zero ratio were both ignored, so the first zoom still holds.
    EXPECT_FLOAT_EQ(view->getZoomRatio(), 1000);

    Vec2f range(-1, -1);
    view->getRulerRatioLevelRange(range.x(), range.y());
    view->getRulerRatioRange(range.x(), range.y());
    // Without a range both getters leave their outputs untouched.
    EXPECT_EQ(range, Vec2f(-1, -1));
}

}  // namespace
