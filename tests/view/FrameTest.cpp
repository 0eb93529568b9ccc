/*
 * Renders whole frames through a view and compares pixels, camera data and callbacks. A typical
 * test takes one frame as the reference, changes the order of calls, the culling or the GL state,
 * and expects the next frame to differ in no pixel. Where two empty frames would also match, a
 * minimum of drawn pixels is asserted first.
 */
#include <algorithm>

#include <GLES2/gl2.h>

#include "ViewFixture.h"

namespace {

class FrameTest : public ViewFixture {
protected:
    // The callback is a plain function pointer, so the fixture travels as its user argument.
    // lastInfo keeps the pointer it is given, not a copy, and must be read while the view lives.
    void listen() {
        view->setCameraChangedCB(
            [](QJCameraInfo* info, void* test) {
                ++static_cast<FrameTest*>(test)->callCount;
                static_cast<FrameTest*>(test)->lastInfo = info;
            },
            this);
    }

    // Counts whatever is not black, so a map surface painted black would pass for empty.
    static int drawnPixels(const Frame& drawn) { return kSurfaceWidth * kSurfaceHeight - drawn.count(kBlack); }

    int callCount = 0;
    QJCameraInfo* lastInfo = nullptr;
};

TEST_F(FrameTest, OnlyOneKindOfViewExists) {
    EXPECT_EQ(view->getContext(), &context);
    EXPECT_EQ(QJCreateView(QJViewType{0}, nullptr), nullptr);
    EXPECT_EQ(QJCreateView(QJViewType{2}, nullptr), nullptr);
}

// With the scene first, a frame before the viewport must stay empty, and setting the viewport must
// then give the same picture as the usual order. The second pass repeats this with floors that the
// host picks before any viewport exists.
TEST_F(FrameTest, ViewportAndSceneMayComeInEitherOrder) {
    map.scene.set_defgid("1,2");
    for (const bool hostChoosesFloors : {false, true}) {
        const auto installScene = [&] {
            installMap();
            if (hostChoosesFloors) view->setMultiDisplay(std::vector{1, 2, 3}, -1);
        };
        replaceView();
        view->setViewPort(0, 0, kWidth, kHeight);
        installScene();
        const Frame viewportFirst = frame();
        ASSERT_GT(drawnPixels(viewportFirst), 10000);

        replaceView();
        installScene();
        EXPECT_EQ(drawnPixels(frame()), 0);
        view->setViewPort(0, 0, kWidth, kHeight);
        EXPECT_EQ(frame().differences(viewportFirst), 0);
    }
}

TEST_F(FrameTest, OnlyALaterValidViewportMarksTheViewDirty) {
    // The first viewport leaves the view clean. The invalid sizes and the unknown projection mode
    // that follow must change nothing, so the right edge is still 1 + kWidth and the bottom edge 2
    // + kHeight.
    view->setViewPort(1, 2, kWidth, kHeight);
    for (const float bad : {0.0f, -1.0f, kNaN, kInfinity}) {
        view->setViewPort(0, 0, bad, 100);
        view->setViewPort(0, 0, 100, bad);
    }
    view->setProjectionMode(ProjectionMode{2});
    EXPECT_FALSE(view->isDirty());
    EXPECT_EQ(view->getViewPort().right(), kWidth + 1);
    EXPECT_EQ(view->getViewPort().bottom(), kHeight + 2);

    view->setViewPort(0, 0, kHeight, kWidth);
    EXPECT_TRUE(view->isDirty());
}

TEST_F(FrameTest, ChangesBetweenFramesGiveOneCallback) {
    open();
    listen();
    view->render();
    EXPECT_EQ(callCount, 0);

    view->zoom(2);
    view->setIncline(1);
    view->render();
    view->render();
    ASSERT_EQ(callCount, 1);
    EXPECT_EQ(lastInfo->view, view.get());
    EXPECT_EQ(lastInfo->focusGroupId, 1);
    EXPECT_EQ(lastInfo->scale.z(), 2 * view->getFitScale());
    EXPECT_NEAR(lastInfo->eulerAngles.y(), toDegrees(1), 1e-4);

    // Without a scene, updateCameraInfo still reports, once, with the position at zero.
    view->deleteSceneNode();
    view->updateCameraInfo();
    EXPECT_EQ(callCount, 2);
    EXPECT_EQ(lastInfo->position, Vec3d());
}

TEST_F(FrameTest, TheEyeStandsOverTheCentreOfATopDownView) {
    open();
    // An incline of 2 radians is more than a right angle, yet the eye must end up straight above
    // the centre and not beyond it.
    view->setIncline(2);
    view->translateTo(map.at(10, 20));
    view->render();

    const auto& lens = dynamic_cast<const QJPerspectiveCameraInfo&>(view->calcCameraInfo());
    const double eyeHeight = (1.6858 / view->getScale() - view->getTranslate().z()) / kSceneUnitsPerMapUnit;
    EXPECT_THAT(lens.position, IsNear(Vec3d(map.at(10, 20), eyeHeight), 0.01));
    EXPECT_EQ(Vec4f(lens.fov, lens.zNear, lens.zFar, lens.aspectRatio), Vec4f(35, 0.1f, 100, 2));
}

TEST_F(FrameTest, ACameraInfoDescribesTheWholeCamera) {
    open();
    for (const ProjectionMode mode : kBothProjections) {
        view->setProjectionMode(mode);
        view->translateTo(map.at(10, 20));
        view->setRotate(1);
        view->render();
        const Vec2f expected = onScreen({35, 5}, 2);
        // This is a reference, so its values must outlast resetViewAngle and render until
        // setCameraInfo reads them back.
        const QJCameraInfo& info = view->calcCameraInfo();

        view->resetViewAngle();
        view->render();
        view->setCameraInfo(&info);
        EXPECT_THAT(onScreen({35, 5}, 2), IsNear(expected, 0.01));
    }
}

TEST_F(FrameTest, TheHeadingWrapsOneWayOnly) {
    const auto headingAt = [&](double degrees) {
        view->setRotate(static_cast<float>(toRadians(degrees)));
        return view->calcCameraInfo().eulerAngles.x();
    };
    // 400 becomes 360 - 400 = -40 and stays negative, while -400 becomes 360 + 400 = 760 and loses
    // one turn, which leaves 400.
    EXPECT_NEAR(headingAt(400), -40, 1e-3);
    EXPECT_NEAR(headingAt(-400), 400, 1e-3);
    // 1e40 degrees are about 1.7e38 radians, which still fits a float. The check accepts -360 to 0
    // and fails on NaN or infinity.
    for (const double huge : {1e20, 1e40}) EXPECT_NEAR(headingAt(huge), -180, 180);
}

TEST_F(FrameTest, WhatTheHostHidStaysHidden) {
    open();
    layer(1, QJ_NODE_MODEL_LAYER)->setVisible(false);
    view->setMultiDisplay(std::vector{1, 2}, 0);
    view->translate({0, 0}, {10, 0});
    view->render();
    EXPECT_FALSE(layer(1, QJ_NODE_MODEL_LAYER)->getVisible());
}

TEST_F(FrameTest, CullingChangesNoPixelOfStackedFloors) {
    open();
    view->setMultiDisplay(std::vector{1, 2, 3}, 8.0f, -1);
    view->zoom(3);
    for (const ProjectionMode mode : kBothProjections) {
        view->setProjectionMode(mode);
        for (const Vec2d& target : {Vec2d(20, 29), Vec2d(5, 1), Vec2d(33, 24), Vec2d(15, 9)}) {
            view->translateTo(map.at(target));
            view->enbaledFrustumCull(true);
            const Frame culled = frame();
            const auto& rooms = layer(3, QJ_NODE_MODEL_LAYER)->getChildren();
            const auto isCulled = [](const QJNode* room) { return room->isCulled(); };
            EXPECT_TRUE(std::any_of(rooms.begin(), rooms.end(), isCulled));

            view->enbaledFrustumCull(false);
            // The camera has not moved since the culled frame, so the matrices are requested anew
            // before the next one. The list of rooms is held by reference and shows the flags of
            // that second frame.
            view->needUpdateMatrix();
            EXPECT_EQ(frame().differences(culled), 0);
            EXPECT_TRUE(std::none_of(rooms.begin(), rooms.end(), isCulled));
        }
    }
}

TEST_F(FrameTest, AFirstFrameWithNoContextCurrentChangesNoLaterFrame) {
    open();
    const Frame drawnWithContext = frame();
    ASSERT_GT(drawnPixels(drawnWithContext), 10000);

    replaceView();
    view->setViewPort(0, 0, kWidth, kHeight);
    installMap();
    // The new view has to get through its first frame with no GL context, and whatever it failed
    // to create there must not be missing from the next frame.
    context.release();
    view->render();
    context.makeCurrent();
    EXPECT_EQ(frame().differences(drawnWithContext), 0);
}

TEST_F(FrameTest, WhatTheHostDrawsBetweenFramesChangesNoPixel) {
    open();
    view->setMultiDisplay(std::vector{1, 2, 3}, 8.0f, -1);
    const Frame undisturbed = frame();

    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_GREATER);
    // Each of these settings would spoil a frame that trusted the state it found. A closed depth
    // mask even stops glClear from clearing the depth, and GL_NEVER rejects every fragment while
    // the stencil test is on.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBlendEquation(GL_FUNC_SUBTRACT);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, 0, 0);
    EXPECT_EQ(frame().differences(undisturbed), 0);
}

}  // namespace
