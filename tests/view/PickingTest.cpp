/*
 * Checks that screen points and map positions convert into each other, mostly by projecting known
 * points of the fixture's map and picking them again. The picking tests set the camera, render,
 * and only then convert, because onScreen answers for the last frame drawn. Map heights are in
 * metres here, while model coordinates use 1000 units for a metre. The plane test at the end works
 * on plain numbers and needs no view.
 */
#include "ViewFixture.h"
#include "view/culling/Plane3D.h"

namespace {

using PickingTest = ViewFixture;

/// A fiftieth of a screen point at the fit scale.
constexpr double kPickPrecision = 0.001;

TEST_F(PickingTest, AProjectedPointIsFoundAgain) {
    open();
    view->setMultiDisplay(std::vector{2, 3}, 30.0f, 1);
    view->setIncline(1.2f);
    view->setRotate(0.4f);
    for (const ProjectionMode mode : kBothProjections) {
        view->setProjectionMode(mode);
        for (const float zoomFactor : {1.0f, 4.0f}) {
            view->setScale(static_cast<float>(view->getFitScale()) * zoomFactor);
            view->render();
            // Two roofs, and the slab between the rooms.
            for (const Vec3d& point : {Vec3d(14, 16, kRoomHeight), Vec3d(26, 13, kRoomHeight), Vec3d(20, 10, 0)}) {
                const Vec2d ground(point.x(), point.y());
                int floorId = 0;
                Vec3d found;
                ASSERT_TRUE(view->calcIntersectMapCoord(onScreen(ground, point.z(), 3), floorId, found));
                EXPECT_EQ(floorId, 3);
                EXPECT_THAT(found, IsNear(Vec3d(map.at(ground), point.z()), kPickPrecision));
            }
        }
    }
}

TEST_F(PickingTest, AnOrthographicRayReachesAFloorFarFromTheViewVolume) {
    open();
    view->setProjectionMode(ProjectionMode::kOrthographic);
    view->setIncline(2);
    // The loop goes to 500 times the fit scale, while a freshly reset view of this map stops at 16
    // times.
    view->setScaleRange(0, 0);
    view->translateTo(map.at(15, 15));
    // Puts the floor 150 m lower. The pick still has to report the roof at 3, so the height found
    // is relative to the floor.
    floor(1)->setTranslate({0, 0, -150000});
    for (const float zoomRatio : {1.0f, 30.0f, 500.0f}) {
        view->setScale(static_cast<float>(view->getFitScale()) * zoomRatio);
        view->render();
        int floorId = 0;
        Vec3d found;
        ASSERT_TRUE(view->calcIntersectMapCoord({kWidth / 2, kHeight / 2}, floorId, found)) << zoomRatio;
        EXPECT_THAT(found, IsNear(Vec3d(map.at(15, 15), kRoomHeight), kPickPrecision)) << zoomRatio;
    }
}

TEST_F(PickingTest, ATapBesideTheMapFindsNothing) {
    int floorId = 9;
    Vec2d found(1, 2);
    // No scene is set yet, so even the middle of the view has nothing to hit.
    EXPECT_FALSE(view->calcIntersectMapCoord({500, 250}, floorId, found));
    open();
    // At the fit scale the view is 50 m wide around a slab of 40 m, so this corner misses it. Both
    // outputs must keep their earlier values.
    EXPECT_FALSE(view->calcIntersectMapCoord({1, 1}, floorId, found));
    EXPECT_EQ(floorId, 9);
    EXPECT_EQ(found, Vec2d(1, 2));
}

TEST_F(PickingTest, ModelAndScreenCoordinatesAreInverses) {
    open();
    for (const ProjectionMode mode : kBothProjections) {
        view->setProjectionMode(mode);
        view->render();
        Vec3f point;
        ASSERT_TRUE(view->calcModelCoordWithPointCoordAndZ({300, 200}, 4200, point));
        EXPECT_NEAR(point.z(), 4200, 0.01);
        // Overwrites point in place, so from here on it holds screen coordinates.
        view->convertModelCoordToPointCoord(point);

        Vec2f marker;
        const Vec2f screenPoint(point.x(), point.y());
        EXPECT_THAT(screenPoint, IsNear(Vec2f(300, 200), 0.02));
        view->calcPointCoordWithType(map.at(5, 5), MapCoordZType::kImageMarkerAboveModels, 1, marker);
        EXPECT_EQ(marker, onScreen({5, 5}, 4.2f));
        view->calcPointCoordWithType(map.at(5, 5), MapCoordZType{-1}, 1, marker);
        EXPECT_EQ(marker, onScreen({5, 5}));
    }
}

TEST_F(PickingTest, ScreenPointsAndSizesConvert) {
    const auto converted = [&](void (QJView::*convert)(Vec2f&) const, Vec2f value) {
        ((*view).*convert)(value);
        return value;
    };
    EXPECT_EQ(converted(&QJView::convertPointToModelSize, {10, 10}), Vec2f());
    EXPECT_EQ(converted(&QJView::converPointCoordToGLCoord, {10, 10}), Vec2f());

    open();
    view->zoom(2);
    view->setScalePointPixel(4);
    // This form keeps the aspect ratio, so 500 points of height against 1000 of width span 0.5 to
    // -0.5. The ratio form below stretches both axes to the full 1 to -1.
    EXPECT_EQ(converted(&QJView::converPointCoordToGLCoord, {0, 0}), Vec2f(-1, 0.5f));
    EXPECT_EQ(converted(&QJView::converPointCoordToGLCoordRatio, {0, 500}), Vec2f(-1, -1));
    // A point is worth 50 units, as at the fit scale, even though the view is zoomed by 2. With
    // four pixels to a point, 1000 pixels come to 12500 units.
    EXPECT_THAT(converted(&QJView::convertPointToModelSize, {1000, 100}), IsNear(Vec2f(50000, 5000), 0.01));
    EXPECT_THAT(converted(&QJView::convertPixelToModelSize, {1000, 100}), IsNear(Vec2f(12500, 1250), 0.01));
}

TEST(Plane3DTest, TellsItsSidesApart) {
    using Quojin::Plane3D;
    const Plane3D plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    EXPECT_EQ(plane, Plane3D(kAxisZ, 1e-6f));
    EXPECT_NE(plane, Plane3D(kAxisZ, 1e-5f));
    EXPECT_EQ(plane.pointClassify({5, 5, 1e-7f}), Plane3D::kOnPlane);
    EXPECT_EQ(plane.pointClassify({5, 5, 1e-5f}), Plane3D::kFront);
    EXPECT_EQ(plane.pointClassify({5, 5, -1e-5f}), Plane3D::kBack);

    const Plane3D slanted({1, -1, 0}, 0);
    EXPECT_TRUE(slanted.isBack({0, 2, 0}, {1, 3, 1}));
    // The plane is x = y. Both corners passed in lie behind it, but the box they span also has the
    // corner (2.5, 2), where x - y is 0.5, so the box is not wholly behind.
    EXPECT_FALSE(slanted.isBack({0, 2, 0}, {2.5f, 3, 1}));
}

}  // namespace
