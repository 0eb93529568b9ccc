/*
 * Checks how a view turns, tilts, moves and frames points, on a map whose floor spans 40 x 30 map
 * units. The tests change the view, render where a result depends on the last frame, then compare
 * the centre, the scale or a point's place on screen. The last test drives a QJCamera without a
 * view.
 */
#include <algorithm>
#include <random>

#include "ViewFixture.h"
#include "view/QJCamera.h"

namespace {

using CameraTest = ViewFixture;

TEST_F(CameraTest, TheInclineIsClampedAndTheRotationIsNot) {
    view->setRotate(0);
    // Ten turns of one radian pass a full circle, about 6.28, without being wrapped.
    for (int i = 0; i < 10; ++i) view->rotate(1);
    EXPECT_EQ(view->getRotate(), 10);

    view->incline(5);
    EXPECT_FLOAT_EQ(view->getIncline(), toRadians(90));
    view->setInclineRange(0.1f, 1);
    view->incline(-5);
    EXPECT_EQ(view->getIncline(), 0.1f);
}

TEST_F(CameraTest, ArgumentsThatAreNotFiniteChangeNothing) {
    open();
    for (const float bad : {kNaN, kInfinity, -kInfinity}) {
        view->zoom(bad);
        view->setScale(bad);
        view->setRulerRatio(bad);
        view->setCurrentRulerRatioLevel(bad);
        view->rotate(bad);
        view->incline(bad);
        view->translate({0, 0}, {bad, 0});
        view->translate({0, 0, bad});
        view->translateTo(Vec2d(bad, 0));
        view->setTranslate({bad, 0, 0});
        // The dirty flag stands for a change, so open() has to leave the view clean.
        EXPECT_FALSE(view->isDirty()) << bad;
    }
}

TEST_F(CameraTest, ATopDownDragFollowsTheFinger) {
    open();
    view->setProjectionMode(ProjectionMode::kOrthographic);
    view->setIncline(2);
    view->setRotate(0.7f);
    view->zoom(3);
    view->render();
    const Vec2f before = onScreen({22, 14});

    // The finger moves by (60, -30), and the map point has to move by as much despite the rotation
    // and zoom.
    view->translate({100, 100}, {160, 70});
    view->render();
    EXPECT_THAT(onScreen({22, 14}), IsNear(before + Vec2f(60, -30), 0.01));
}

TEST_F(CameraTest, TheCentreIsPulledBackOntoTheFloor) {
    open();
    // A target off the floor ends where the line from it to the floor's centre (20, 15) crosses
    // the edge, not at the nearest point: from the centre towards (60, 25) the line has risen by 5
    // at x = 40, which gives (40, 20).
    const struct {
        Vec2d target;
        Vec2d reached;
    } cases[] = {{{5, 25}, {5, 25}}, {{60, 25}, {40, 20}}, {{20, -1}, {20, 0}}, {{-1e25, 0}, {0, 15}}};
    for (const auto& [target, reached] : cases) {
        view->translateTo(map.at(target));
        EXPECT_THAT(centre(), IsNear(reached, 1e-3));
    }

    // A translation moves the map, so the centre goes the other way: (0, 15) minus (-3, 1) is (3,
    // 14).
    view->translate({-3, 1, 0});
    EXPECT_THAT(centre(), IsNear(Vec2d(3, 14), 1e-3));
    // This setter is not held to the floor: x = 90 lies past the edge at 40.
    view->setTranslate({-90000, 0, 0});
    EXPECT_THAT(centre(), IsNear(Vec2d(90, 0), 1e-3));
}

TEST_F(CameraTest, RandomDragsNeverLeaveTheFloors) {
    open();
    view->setMultiDisplay(std::vector{1, 2, 3}, -1);
    // A fixed seed repeats the same drags in each run.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> anywhere(-800, 800);
    const Box2d slab = Box2d::spanning({0, 0}, {40, 30}).widened(0.01);
    for (int drag = 0; drag < 500; ++drag) {
        view->translate({0, 0}, {anywhere(random), anywhere(random)});
        // Each drag starts from the centre the last one left, so the first failure ends the test.
        ASSERT_TRUE(slab.contains(centre())) << centre().x() << ", " << centre().y();
    }
}

TEST_F(CameraTest, WithoutAFocusFloorNothingMoves) {
    open();
    view->setMultiDisplay(std::vector{77}, 0);
    // Rendering first makes isDirty() below answer for the later calls alone.
    view->render();

    // Preset values, so that a write to an output argument would show.
    Vec2d mapPoint(1, 2);
    Vec2f screenPoint(3, 4);
    float zoomFactor = 5;
    view->translateTo(map.at(5, 5));
    view->getCenterMapCoord(mapPoint);
    view->setFitView({{1, 1}}, screenPoint, zoomFactor);
    EXPECT_FALSE(view->calcPointCoord(map.at(5, 5), 0, 77, screenPoint));
    EXPECT_FALSE(view->isDirty());
    EXPECT_EQ(mapPoint, Vec2d(1, 2));
    EXPECT_EQ(screenPoint, Vec2f(3, 4));
    EXPECT_EQ(zoomFactor, 5);
}

TEST_F(CameraTest, SetFitViewMeasuresThePointsInTheLastFrame) {
    open();
    view->setProjectionMode(ProjectionMode::kOrthographic);
    view->setRotate(0);
    view->render();

    // 20 points for each map unit, and half of that up the screen at 30 degrees.
    Vec2f middle;
    float zoomFactor = 0;
    view->setFitView({map.at(10, 5), map.at(22, 14)}, middle, zoomFactor);
    EXPECT_THAT(middle, IsNear(onScreen({16, 9.5}), 0.01));
    // The points are 12 x 9 map units apart, so 240 x 90 screen points. The width decides, with 10
    // points added to it.
    EXPECT_NEAR(zoomFactor, kWidth / (240 + 10), 1e-3);
    EXPECT_FLOAT_EQ(view->getIncline(), toRadians(90));

    // A single point has no extent to fit, so the factor is 1.
    view->setFitView({map.at(10, 5)}, middle, zoomFactor);
    EXPECT_EQ(zoomFactor, 1);
}

TEST_F(CameraTest, FittedPointsFillMostOfTheView) {
    open();
    view->setProjectionMode(ProjectionMode::kOrthographic);
    const MapPoints corners = rectangle(4, 6, 18, 16);
    // The far point belongs to floor 2 and must not affect the fit of floor 1.
    std::map<int, std::vector<Vec2d>> points = {{2, {map.at(900, 900)}}};
    for (const Vec2d& corner : corners) points[1].push_back(map.at(corner));

    // NaN means "keep the current angle", so the last pass repeats the angles of the one before.
    for (const Vec2f& angles : {Vec2f(0, 1.5f), Vec2f(1, 0.6f), Vec2f(-2.5f, 1), Vec2f(kNaN, kNaN)}) {
        const QJFitView fit = view->calcFitView3D(points, 0, angles.x(), angles.y());
        view->translateTo(fit.centre);
        view->setScale(fit.scale);
        view->setRotate(angles.x());
        view->setIncline(angles.y());
        view->render();

        Box2d box;
        for (const Vec2d& corner : corners) box.expandBy(Vec2d(onScreen(corner)));
        const Vec2d size = box.max - box.min;
        EXPECT_NEAR(std::max(size.x() / kWidth, size.y() / kHeight), 0.8, 1e-3);
        EXPECT_THAT((box.min + box.max) / 2, IsNear(Vec2d(kWidth, kHeight) / 2, 15));
    }
}

TEST_F(CameraTest, AFitWithNothingToFrameKeepsTheScale) {
    open();
    const auto scale = static_cast<float>(view->getScale());
    // With points on floor 2 alone, the fit falls back to the centre of the floor.
    const QJFitView hidden = view->calcFitView3D({{2, {map.at(1, 1), map.at(5, 5)}}}, 10, 0, 1);
    EXPECT_THAT(hidden.centre, IsNear(map.at(20, 15), 1e-3));
    EXPECT_EQ(hidden.scale, scale);

    const QJFitView lone = view->calcFitView3D({{1, {map.at(1, 1)}}}, 0, 0, 1);
    EXPECT_EQ(lone.centre, map.at(1, 1));
    EXPECT_EQ(lone.scale, scale);
}

TEST(FreeCameraTest, MovesOnceAndLooksAlongYawAndPitch) {
    QJCamera camera;
    camera.pendingTranslation = {1, 2, 3};
    camera.yaw = static_cast<float>(toRadians(90));
    camera.update();
    // The camera stands at (1, 2, 3) and its target is one unit ahead, towards -x at this yaw.
    EXPECT_THAT(camera.getTarget(), IsNear(Vec3f(0, 2, 3), 1e-6));

    camera.pitch = static_cast<float>(toRadians(-90));
    camera.update();
    // Looking straight down from height 3, the ground point below is 3 ahead, along -z. Had the
    // second update moved the camera again, it would stand at height 6.
    EXPECT_THAT(Vec3f(1, 2, 0) * camera.getViewMatrix(), IsNear(Vec3f(0, 0, -3), 1e-5));
}

}  // namespace
