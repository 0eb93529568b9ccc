/*
 * Checks the compass, watermark and background by the pixels they leave on a square surface. Each
 * picture has a colour of its own, so expectRectangle can find an overlay by colour and compare
 * its bounds with the expected centre and size. The tests vary the camera, the viewport, the order
 * of calls and the pictures, and also compare the sizes that the overlays report.
 */
#include <cmath>
#include <vector>

#include <GLES2/gl2.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/areas/QJModelNode.h"
#include "features/overlays/QJBackgroundNode.h"
#include "features/overlays/QJCompassNode.h"
#include "features/overlays/QJWaterMarkNode.h"
#include "features/quads/QJGLImageNode.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/ShownMap.h"

namespace {

constexpr int kSide = 600;

// Changes the builder in place and hands it back, so that it can be filled inside the initializer
// of shown_. That requires map_ to be declared before shown_.
const MapBuilder& withOneRoom(MapBuilder& map) {
    map.floor(1).extent(1, rectangle(0, 0, 40, 40));
    map.floor(1).room(7, rectangle(15, 15, 25, 25));
    return map;
}

Vec2f sizeOf(const QJOverlayNode& overlay) {
    Vec2f size;
    overlay.getPointSize(size);
    return size;
}

class OverlayTest : public testing::Test {
protected:
    OverlayTest() {
        host_.pictures["plate"] = {64, 64, {255, 0, 0, 255}};
        host_.pictures["needle"] = {16, 64, {0, 0, 255, 255}};
        host_.pictures["logo"] = {100, 20, {0, 255, 0, 255}};
    }

    /// The viewport lies in the top left corner of the surface.
    static void resize(QJView& view, int width, int height) {
        // GL counts from the bottom edge, so a viewport 300 high starts at 600 - 300 = 300 to
        // touch the top. The view itself is told 0, 0.
        glViewport(0, kSide - height, width, height);
        view.setViewPort(0, 0, static_cast<float>(width), static_cast<float>(height));
    }

    /// Overlays are drawn in perspective from a little further back than their plane, so slightly towards the middle.
    static void expectRectangle(QJView& view, const Frame& frame, const Vec4f& color, const Vec2f& centre,
                                const Vec2f& size) {
        // Takes a point to GL coordinates, through the perspective projection and back, which
        // gives the place where it really appears.
        const auto drawnAt = [&](Vec2f point) {
            view.converPointCoordToGLCoord(point);
            Vec3f drawn = Vec3f(point, 0) * view.getProjectionMatrix(ProjectionMode::kPerspective);
            view.convertGLCoordToPointCoord(drawn);
            return Vec2f(drawn.x(), drawn.y());
        };
        // Grows around the centre of every pixel of the colour, over the whole surface and not
        // just the viewport, so a stray pixel elsewhere widens the box and fails the check. If the
        // colour is absent, the box stays empty and fails too.
        Box2d found;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (Frame::isSameColor(frame.at(Vec2f(x, y)), color)) found.expandBy(Vec2d(x + 0.5, y + 0.5));
            }
        }
        EXPECT_THAT(Vec2f(found.min), IsNear(drawnAt(centre - size / 2), 2));
        EXPECT_THAT(Vec2f(found.max), IsNear(drawnAt(centre + size / 2), 2));
    }

    void expectRectangle(const Vec4f& color, const Vec2f& centre, const Vec2f& size) {
        expectRectangle(view_, shown_.frame(), color, centre, size);
    }

    static std::vector<unsigned char> blueBytes(int pixelCount) {
        std::vector<unsigned char> bytes;
        for (int i = 0; i < pixelCount; ++i) bytes.insert(bytes.end(), {0, 0, 255, 255});
        return bytes;
    }

    FakeHost host_;
    MapBuilder map_;
    ShownMap shown_{withOneRoom(map_), kSide, kSide};
    QJView& view_ = shown_.view();
};

TEST_F(OverlayTest, OnlyTheNeedleFollowsTheCamera) {
    view_.setRotate(0);
    view_.createCompass("needle", "plate");
    view_.initWaterMark("logo");
    expectRectangle(kBlue, {22, 22}, {8, 32});

    view_.setRotate(static_cast<float>(kPi / 2));
    view_.setIncline(1);
    view_.zoom(8);
    view_.setProjectionMode(ProjectionMode::kOrthographic);
    // The quarter turn swaps the needle's 8 by 32 into 32 by 8, while incline, zoom and projection
    // leave no trace. The plate keeps its bounds because the needle lies within them.
    expectRectangle(kBlue, {22, 22}, {32, 8});
    expectRectangle(kRed, {22, 22}, {32, 32});
    // The logo is five times as wide as high, so 16 high means 80 wide. Its centre is 40 + 6 from
    // the right edge and 8 from the bottom, so it leaves a gap of 6 at the side and none below.
    expectRectangle(kGreen, {554, 592}, {80, 16});
    EXPECT_THAT(kAxisX * view_.getQJCompassNode()->getRotateMatrix(), IsNear(kAxisY, 1e-6));
}

TEST_F(OverlayTest, ANewViewportPutsThemBackInTheirCornersAtTheSizeTheyReport) {
    QJCompassNode* compass = view_.createCompass("", "plate");
    view_.initWaterMark("logo");
    compass->setPointPosition({200, 100});
    expectRectangle(kRed, {200, 100}, {32, 32});

    for (const Vec2f size : {Vec2f(600, 300), Vec2f(300, 600)}) {
        resize(view_, static_cast<int>(size.x()), static_cast<int>(size.y()));
        // The size follows the shorter side of the viewport: 32 at 600 becomes 16 at 300, in both
        // shapes. The compass also gives up its position at (200, 100) for the corner, centred at
        // 6 + 8 = 14.
        EXPECT_EQ(sizeOf(*compass), Vec2f(16, 16));
        expectRectangle(kRed, {14, 14}, {16, 16});
        expectRectangle(kGreen, size - Vec2f(26, 4), {40, 8});
    }
}

TEST_F(OverlayTest, TheyMayComeBeforeTheViewport) {
    const auto addAll = [](QJView& view) {
        view.createCompass("needle", "plate");
        view.initWaterMark("");
        // The bytes are a temporary that is gone after this statement, so the view cannot rely on
        // them when it renders later.
        view.addBackground(10, 10, blueBytes(100).data(), 400);
    };
    const auto early = QJCreateView(QJViewType::kGLES20, view_.getContext());
    addAll(*early);
    early->render();
    resize(*early, kSide, kSide);
    early->render();
    const Frame earlyFrame = shown_.context().read();

    // The early view has no map, so this one drops its own before the two pictures are compared.
    view_.deleteSceneNode();
    view_.setRotate(0);
    addAll(view_);
    EXPECT_EQ(shown_.frame().differences(earlyFrame), 0);
}

TEST_F(OverlayTest, TheCompassIsAsLargeAsItsFirstPictureAndCopesWithNone) {
    EXPECT_EQ(view_.getQJCompassNode(), nullptr);
    QJCompassNode* first = view_.createCompass("needle", nullptr);
    EXPECT_EQ(sizeOf(*first), Vec2f(8, 32));
    // With two empty names the compass has no size, and its centre falls on the margin of 6.
    EXPECT_EQ(view_.createCompass("", "")->getBoundingBox().center(), Vec3f(6, 6, 0));
    EXPECT_EQ(sizeOf(*view_.createCompass("missing", "missing")), Vec2f(0, 32));
    // Creating further compasses does not replace the one that the view reports.
    EXPECT_EQ(view_.getQJCompassNode(), first);
    EXPECT_GT(shown_.frame().count(kBlue), 0);
}

TEST_F(OverlayTest, TheWatermarkHasAPictureOfItsOwnAndCanBeResized) {
    const Frame without = shown_.frame();
    QJWaterMarkNode* builtIn = view_.createWaterMark("");
    EXPECT_THAT(sizeOf(*builtIn), IsNear(Vec2f(80.3f, 16), 0.1));
    EXPECT_GT(shown_.frame().differences(without), 100);

    QJWaterMarkNode* logo = view_.createWaterMark("logo");
    logo->setPointPosition({300, 300});
    for (const float height : {30.0f, 12.0f}) {
        logo->setHeight(height);
        expectRectangle(kGreen, {300, 300}, {5 * height, height});
        // The box is in GL units, where the surface spans 2. Half of a height of 30 is 15 pixels,
        // and 15 / 300 equals 30 / 600.
        EXPECT_FLOAT_EQ(logo->getBoundingBox().yMax(), height / kSide);
    }

    // The extra scale doubles what is drawn, but the reported size stays at 60 by 12.
    dynamic_cast<QJGLImageNode&>(*logo->getChild(0)).setDIYScale(2);
    expectRectangle(kGreen, {300, 300}, {120, 24});
    EXPECT_EQ(sizeOf(*logo), Vec2f(60, 12));
}

TEST_F(OverlayTest, TheBackgroundLiesBehindTheMapAtItsOwnSize) {
    constexpr int kWidth = 500;
    constexpr int kHeight = 300;
    std::vector<unsigned char> picture = blueBytes(kWidth * kHeight);
    // The first half of the bytes turns white. As rows run from the top, white must appear above
    // blue.
    std::fill_n(picture.begin(), picture.size() / 2, 255);
    shown_.room("1-7").setColor(kRed);
    const Frame without = shown_.frame();

    view_.addBackground(kWidth, kHeight, picture.data(), static_cast<unsigned>(picture.size()));
    // A picture without rows must leave the earlier background in place.
    view_.addBackground(kWidth, 0, picture.data(), 0);
    // Leaves another texture unit active, so the background has to choose its own before binding.
    glActiveTexture(GL_TEXTURE3);
    const Frame frame = shown_.frame();
    // A picture of 500 by 300 centred on 600 by 600 covers x from 50 to 550 and y from 150 to 450.
    // The four points lie just inside and just outside those edges.
    EXPECT_THAT(frame.at({51, 151}), IsColor(kWhite));
    EXPECT_THAT(frame.at({548, 448}), IsColor(kBlue));
    EXPECT_THAT(frame.at({48, 151}), IsColor(kBlack));
    EXPECT_THAT(frame.at({548, 452}), IsColor(kBlack));
    EXPECT_EQ(frame.count(kRed), without.count(kRed));

    view_.removeBackground();
    EXPECT_EQ(shown_.frame().differences(without), 0);
}

TEST_F(OverlayTest, ABackgroundRefusesTooFewBytes) {
    const std::vector<unsigned char> picture = blueBytes(4);
    QJBackgroundNode background;
    // Four pixels need 16 bytes, one more than given.
    background.initImage(2, 2, picture.data(), 15);
    // In 32 bits the needed size would wrap to 0, and 16 bytes would then seem enough.
    background.initImage(1 << 15, 1 << 15, picture.data(), 16);  // Needs 2^32 bytes.
    EXPECT_EQ(background.getImageData(), nullptr);
}

}  // namespace
