/*
 * Tests the geometry, texture coordinates and perspective matrix of a textured quad under a
 * headless view. Quad builds its node from a blank picture and initialises it in its constructor,
 * after the view, display mode and point range are set. The tests then read the results or call
 * updatePerspectiveMatrix() with chosen projections.
 */
#include "database/data/pictures/QJImage.h"
#include "scene/QJTextureNode.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

using testing::Each;
using testing::ElementsAre;

/// A picture that wants to be 32 points high.
struct Quad : QJTextureNode {
    Quad(QJView& view, int width, int height)
        : QJTextureNode(new QJImage(std::vector<unsigned char>(width * height * 4).data(), width, height)) {
        setView(&view);
        setDisplayMode(QJTextureNodeDisplayMode::kConstantScreenSize);
        pointRange_.set(64, 32);
        // Leads to init() below, which sets initialised_; a later lazzyInit() then does nothing.
        lazzyInit();
    }

    void init() override {
        getTextureData()->optimize();
        constructVertices();
        initialised_ = true;
        ++initCount;
    }

    int initCount = 0;
};

class TextureNode : public testing::Test {
protected:
    static std::unique_ptr<QJSceneNode> smallScene() {
        MapBuilder map;
        map.floor(1).extent(1, rectangle(-40, -20, 40, 20));
        return loadScene(map);
    }

    HeadlessView view{smallScene()};
};

TEST_F(TextureNode, StandsOnItsAnchorAndLeavesOutThePadding) {
    Quad quad(view, 100, 50);
    quad.lazzyInit();
    EXPECT_EQ(quad.initCount, 1);

    Vec2f size(100, 50);
    view.convertPixelToModelSize(size);
    const float right = size.x() / 2;
    EXPECT_THAT(quad.getVertices(), ElementsAre(Vec3f(-right, size.y(), 0), Vec3f(-right, 0, 0),
                                                Vec3f(right, size.y(), 0), Vec3f(right, 0, 0)));
    // The picture fills 100 of 128 columns and 50 of 64 rows; both ratios are 0.78125, so one
    // value serves for both axes.
    const float edge = 100.0f / 128;
    EXPECT_THAT(quad.getTextureCoords(), ElementsAre(Vec2f(0, 0), Vec2f(0, edge), Vec2f(edge, 0), Vec2f(edge, edge)));
}

TEST_F(TextureNode, KeepsItsHeightOnScreenAtAnyDistanceInPerspectiveOnly) {
    Quad quad(view, 100, 50);
    const Matrixf lens = Matrixf::perspective(30, 1, 1, 1e7);
    for (const float distance : {1e4f, 1e5f, 1e6f}) {
        const Matrixf toClip = Matrixf::translate(500, 900, -distance) * lens;
        quad.updatePerspectiveMatrix(toClip);
        const auto deviceY = [&](int corner) {
            return (quad.getVertices()[corner] * quad.getPerspectiveMatrix() * toClip).y();
        };
        // Device y runs from -1 to 1, so half the viewport height turns the difference into
        // pixels. The 32 is the height in pointRange_, not the picture's 50 rows.
        EXPECT_NEAR((deviceY(Quad::kTopLeft) - deviceY(Quad::kBottomLeft)) * view.getViewPort().height / 2, 32, 0.01);
    }

    const Matrixf before = quad.getPerspectiveMatrix();
    // Flattens y, so the projected height is 0 and gives no scale to work with; the last matrix
    // has to stay.
    quad.updatePerspectiveMatrix(Matrixf::scale(1, 0, 1));
    EXPECT_EQ(quad.getPerspectiveMatrix(), before) << "seen edge on";

    quad.setDisplayMode(QJTextureNodeDisplayMode::kPlain);
    quad.updatePerspectiveMatrix(lens);
    EXPECT_TRUE(quad.getPerspectiveMatrix().isIdentity());

    quad.setDisplayMode(QJTextureNodeDisplayMode::kConstantScreenSize);
    // The turn makes getMatrix() differ from the identity, so the check can tell the two apart.
    quad.setRotate({0, 0, 1});
    view.setProjectionMode(ProjectionMode::kOrthographic);
    quad.updatePerspectiveMatrix(lens);
    EXPECT_EQ(quad.getPerspectiveMatrix(), quad.getMatrix());
}

TEST_F(TextureNode, WithoutAPictureHasNoSizeAndNoNaN) {
    // Zero width and height would turn a plain division by the size into NaN.
    Quad quad(view, 0, 0);
    quad.updatePerspectiveMatrix(Matrixf());
    EXPECT_THAT(quad.getVertices(), Each(Vec3f()));
    EXPECT_THAT(quad.getTextureCoords(), Each(Vec2f()));
    EXPECT_TRUE(quad.getPerspectiveMatrix().isIdentity());
}

}  // namespace
