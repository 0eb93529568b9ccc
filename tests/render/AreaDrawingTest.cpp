/*
 * Draws a small floor of slab and rooms into a real frame and checks single pixels or whole
 * pictures of it. The fixture describes the map once, and `show()` turns it into a live scene with
 * known colors; a test then changes nodes, layers or the view and reads the next frame. Positions
 * are given in map coordinates, with a height to tell roofs from walls and from the ground.
 * Batching and shadows are static switches shared by all tests, so they are set before the frames
 * they concern and put back when the fixture ends.
 */
#include <cstdlib>
#include <cstring>
#include <optional>

#include "features/areas/QJExtentNode.h"
#include "features/areas/QJModelLayer.h"
#include "features/areas/QJModelNode.h"
#include "render/areas/QJModelLayerRender20.h"
#include "render/floor/QJLayerGroupNodeRender20.h"
#include "scene/layers/QJExtentLayer.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/ShownMap.h"
#include "view/heatmap/QJColorMap.h"
#include "view/theme/QJTheme.h"

namespace {

constexpr float kRoof = 3;
const Vec4f kSlab(0.5f, 0.5f, 0.5f, 1);
const Vec4f kMagenta(1, 0, 1, 1);
const Vec4f kYellow(1, 1, 0, 1);

const Vec2d kInLeftRoom(10, 15);
const Vec2d kInRightRoom(20, 15);
const Vec2d kInCourtyard(32, 15);
const Vec2d kInCorridor(20, 4);
// The middle of the room's southern edge, y = 10; sampled at half the roof's height it hits the
// wall.
const Vec2d kOnLeftRoomsFrontWall(10, 10);

/// A grey slab with a red and a blue room that share a wall, and a room around a courtyard.
class AreaDrawing : public testing::Test {
protected:
    AreaDrawing() {
        FloorBuilder& floor = map_.floor(1);
        floor.extent(1, rectangle(0, 0, 40, 30));
        floor.room(1, rectangle(5, 10, 15, 20));
        floor.room(2, rectangle(15, 10, 25, 20));
        floor.room(3, rectangle(27, 8, 37, 22), {rectangle(29, 11, 35, 19)});
        host_.pictures["themes/magenta.png"] = {3, 5};
        QJResourceLoader::instance()->setThemeImagePath("themes/");
    }

    // Both switches are static and would otherwise carry over into the next test.
    ~AreaDrawing() override {
        QJModelLayerRender20::enabledBatchDraw(false);
        QJLayerGroupNodeRender20::setShadowEnabled(false);
    }

    ShownMap& show() {
        // Replaces the scene of an earlier call, so references to its view, layers or rooms must
        // not be used after this.
        shown_.emplace(map_);
        firstChild<QJExtentNode>(slabs())->setColor(kSlab);
        left().setColor(kRed);
        right().setColor(kBlue);
        return *shown_;
    }

    // The accessors look into the current scene, so `show()` has to come first.
    QJModelNode& left() { return shown_->room("1-1"); }
    QJModelNode& right() { return shown_->room("1-2"); }
    QJModelLayer& rooms() { return *firstChild<QJModelLayer>(shown_->floor()); }
    QJExtentLayer& slabs() { return *firstChild<QJExtentLayer>(shown_->floor()); }
    void tilt() { shown_->view().setIncline(static_cast<float>(toRadians(40))); }

    /// Lays the heat map over slab and rooms; all green if it is to have a picture.
    void layHeatMap(bool withPicture) {
        // The border comes from the slab's first child, so the map covers the corridor as well as
        // the rooms.
        heatMap_.addBorder(std::make_unique<QJNodeBorder>(slabs().getChild(0)));
        if (withPicture) {
            constexpr int kSide = 8;
            const unsigned char green[] = {0, 255, 0, 255};
            auto* pixels = static_cast<unsigned char*>(std::malloc(kSide * kSide * sizeof green));
            for (int i = 0; i < kSide * kSide; ++i) std::memcpy(pixels + i * sizeof green, green, sizeof green);
            heatMap_.calc();
            heatMap_.createTexture(kSide, kSide, pixels);
        }
        rooms().setColorMap(&heatMap_);
        slabs().setColorMap(&heatMap_);
    }

    // The name is looked up below the theme path set in the constructor, so "tile.png" means
    // "themes/tile.png".
    void selectLeftRoom(const std::string& textureName) {
        theme_.color = kYellow;
        theme_.textureName = textureName;
        left().setSelected(true);
        left().setSelectedTheme(&theme_);
    }

    FakeHost host_;
    MapBuilder map_{kPackedDataVersion, kFarOrigin};
    QJModelTheme theme_;
    QJColorMap heatMap_;
    // Declared last and so destroyed first, while the theme and the heat map, whose addresses its
    // nodes and layers were given, still exist.
    std::optional<ShownMap> shown_;
};

TEST_F(AreaDrawing, RoofsWallsAndSlabHaveTheirColors) {
    ShownMap& shown = show();
    tilt();
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kRed));
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kBlue));
    EXPECT_THAT(shown.colorAt(kInCorridor), IsColor(kSlab));
    // Two units further back than the courtyard's centre, away from the front part of the room,
    // which hides some of the ground behind it in a tilted view.
    EXPECT_THAT(shown.colorAt(kInCourtyard + Vec2d(0, 2)), IsColor(kSlab));
    EXPECT_GT(shown.frame().count(kWhite), 500) << "outlines";

    const Vec4f wall = shown.colorAt(kOnLeftRoomsFrontWall, kRoof / 2);
    // The wall is a darker shade of the room's red, so it gets a range: below the roof's 1, but
    // still clearly red.
    EXPECT_GT(wall.r(), 0.6f);
    EXPECT_LT(wall.r(), 0.98f);
    EXPECT_LT(wall.g(), 0.15f);

    // The first frames are already drawn, so this checks that walls and slab sides take up a later
    // change of color as well.
    left().setColor(kGreen);
    firstChild<QJExtentNode>(slabs())->setColor(kRed);
    EXPECT_GT(shown.colorAt(kOnLeftRoomsFrontWall, kRoof / 2).g(), 0.6f);
    const Vec4f slabSide = shown.colorAt({20, 0}, -0.25f);
    EXPECT_GT(slabSide.r(), slabSide.g() + 0.5f);
}

TEST_F(AreaDrawing, TheOrthographicViewHasNoWalls) {
    ShownMap& shown = show();
    shown.view().setProjectionMode(ProjectionMode::kOrthographic);
    tilt();
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kRed));
    // The same point shows a wall in the perspective view; here the slab's color comes through.
    EXPECT_THAT(shown.colorAt(kOnLeftRoomsFrontWall, kRoof / 2), IsColor(kSlab));
}

TEST_F(AreaDrawing, ASharedOutlineIsBlendedOnce) {
    ShownMap& shown = show();
    for (QJModelNode* room : {&left(), &right()}) {
        room->setLineColor({1, 1, 1, 0.5f});
        room->setLineWidth(5);
    }
    shown.frame();
    // Draws by hand into the cleared buffers instead of calling `frame()`, so that the changed
    // depth function is the one in effect. The frame before has already set up the rooms.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Otherwise the depth test would hide the second fragment, and with it the fault.
    glDepthFunc(GL_LEQUAL);
    shown.scene().draw(0);
    const Frame frame = shown.read();
    // The line lies on the slab's grey, not on a roof: one blend gives (0.5 + 1) / 2 = 0.75, a
    // second one would give 0.875.
    const Vec4f blendedOnce = (kSlab + kWhite) / 2;
    EXPECT_THAT(frame.at(shown.screenPoint({15, 15}, kRoof)), IsColor(blendedOnce));
}

TEST_F(AreaDrawing, OutlineWidthIsThatOfTheFirstFrameAndMayBeZero) {
    ShownMap& shown = show();
    left().setLineWidth(0);
    // A room without a width draws with the one before it, which takes a frame to settle.
    shown.frame();
    const Frame before = shown.frame();
    // The room has been drawn already, so the new width must not change a single pixel.
    right().setLineWidth(9);
    EXPECT_EQ(shown.frame().differences(before), 0);
}

TEST_F(AreaDrawing, SelectedOnlyModeKeepsOutlinesAndSelectedFaces) {
    ShownMap& shown = show();
    shown.scene().setRenderMode(QJNode::RenderMode::kSelectedOnly);
    // Without its faces the room lets the slab show through, while the outline on the shared wall
    // at x = 15 stays.
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kSlab));
    EXPECT_THAT(shown.colorAt({15, 15}, kRoof), IsColor(kWhite));

    selectLeftRoom("");
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kYellow));
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kSlab));
}

TEST_F(AreaDrawing, ASelectedTextureMayArriveAfterTheFirstFrame) {
    host_.pictures["themes/tile.png"] = {4, 4};
    ShownMap& shown = show();
    tilt();
    shown.frame();
    selectLeftRoom("tile.png");
    // The texture takes the place of the theme's yellow, on the roof and on the walls alike.
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kMagenta));
    EXPECT_THAT(shown.colorAt(kOnLeftRoomsFrontWall, kRoof / 2), IsColor(kMagenta));
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kBlue));
}

TEST_F(AreaDrawing, ARoofPictureMayArriveAfterTheFirstFrame) {
    ShownMap& shown = show();
    shown.frame();
    theme_.color = kYellow;
    theme_.imageName = "magenta.png";
    // The picture is placed by the node's own bounding box, because the map has a far origin and
    // the fixture's small coordinates are not those of the scene.
    const Vec3f centre = left().getBoundingBox().center();
    left().addModelImageParameter({centre.x(), centre.y(), 4, 4, 0});
    left().setTheme(&theme_);

    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kMagenta));
    // The picture is 4 wide and so reaches 2 from the centre; 3 to the side is outside it but
    // still on the roof, where the theme's color shows.
    EXPECT_THAT(shown.colorAt(kInLeftRoom + Vec2d(3, 0), kRoof), IsColor(kYellow));
    // The heat map covers the roof picture too.
    layHeatMap(true);
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kGreen));
}

TEST_F(AreaDrawing, PicturesThatTheHostLacksLeaveThePlainColor) {
    ShownMap& shown = show();
    theme_.imageName = "missing.png";
    const Vec3f centre = left().getBoundingBox().center();
    left().addModelImageParameter({centre.x(), centre.y(), 4, 4, 0});
    left().setTheme(&theme_);
    selectLeftRoom("missing.png");
    // A color map that never got a texture has to leave the colors alone, just like the two
    // missing pictures.
    layHeatMap(false);

    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kYellow));
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kBlue));
    EXPECT_THAT(shown.colorAt(kInCorridor), IsColor(kSlab));
}

TEST_F(AreaDrawing, AHeatMapSurvivesASelectedRoomAndCanBeTakenOff) {
    host_.pictures["themes/tile.png"] = {4, 4};
    ShownMap& shown = show();
    layHeatMap(true);
    selectLeftRoom("tile.png");
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kGreen));
    // The selected room keeps its own texture above the heat map, and its neighbour and the slab
    // must still get theirs.
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kMagenta));
    EXPECT_THAT(shown.colorAt(kInCorridor), IsColor(kGreen));

    rooms().setColorMap(nullptr);
    slabs().setColorMap(nullptr);
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kBlue));
    EXPECT_THAT(shown.colorAt(kInCorridor), IsColor(kSlab));
}

TEST_F(AreaDrawing, WhatTheHostLeavesInTheContextChangesNothing) {
    ShownMap& shown = show();
    layHeatMap(true);
    const Frame before = shown.frame();

    for (GLuint location = 0; location < 8; ++location) {
        // Turns attribute 0 off and 1 to 7 on. An array left on without a buffer, or a needed one
        // left off, would spoil a draw call that relied on earlier state.
        location == 0 ? glDisableVertexAttribArray(location) : glEnableVertexAttribArray(location);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE3);
    // A zero mask blocks writes to the stencil buffer, clearing included, until the renderer sets
    // its own.
    glStencilMask(0);
    EXPECT_EQ(shown.frame().differences(before), 0);
}

TEST_F(AreaDrawing, ADeletedRoomGivesUpItsBuffersInTheNextFrame) {
    ShownMap& shown = show();
    EXPECT_EQ(GLTestContext::liveObjectCount(), 0) << "before the first frame";
    shown.frame();
    const int withRoom = GLTestContext::liveObjectCount();

    // Deleting the node frees no GL object yet; the count falls only once `colorAt` has drawn
    // another frame. The reference from `right()` is invalid from here on.
    rooms().deleteNode(&right());
    EXPECT_EQ(GLTestContext::liveObjectCount(), withRoom);
    EXPECT_THAT(shown.colorAt(kInRightRoom), IsColor(kSlab));
    EXPECT_EQ(GLTestContext::liveObjectCount(), withRoom - 2);
}

TEST_F(AreaDrawing, BatchedRoomsLookLikeSingleOnes) {
    const auto picture = [this](bool batched) {
        // Set before the scene is built, so that each picture is drawn in one mode from its first
        // frame.
        QJModelLayerRender20::enabledBatchDraw(batched);
        ShownMap& shown = show();
        // A batch sets no width of its own.
        for (QJNode* room : rooms().getChildren()) static_cast<QJModelNode*>(room)->setLineWidth(1);
        tilt();
        shown.view().setRotate(0.5f);
        return shown.frame();
    };
    const Frame single = picture(false);
    const Frame batched = picture(true);
    // Guards against two empty pictures that would agree with each other.
    EXPECT_GT(batched.count(kRed), 1000);
    EXPECT_LE(batched.differences(single, Frame::kTolerance), 10);
}

TEST_F(AreaDrawing, ABatchFollowsItsRooms) {
    QJModelLayerRender20::enabledBatchDraw(true);
    ShownMap& shown = show();
    shown.frame();

    right().setColor(kYellow);
    // Hiding, showing, fading and deleting a room each have to reach a batch that has already been
    // drawn. While the room is hidden, the ground is read instead of the roof.
    left().setVisible(false);
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kYellow));
    EXPECT_THAT(shown.colorAt(kInLeftRoom), IsColor(kSlab));
    left().setVisible(true);
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kRed));
    left().alpha(0.5f);
    EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor((kRed + kSlab) / 2));

    rooms().deleteNode(&left());
    EXPECT_THAT(shown.colorAt(kInLeftRoom), IsColor(kSlab));
    layHeatMap(true);
    EXPECT_THAT(shown.colorAt(kInRightRoom, kRoof), IsColor(kGreen));
}

TEST_F(AreaDrawing, ABatchHoldsMoreVerticesThanItsIndicesCanCount) {
    // At eight corners a room this makes 66400, more than the 65536 values of a 16-bit index.
    constexpr int kRooms = 8300;
    MapBuilder large;
    large.floor(1).roomGrid(kRooms);
    QJModelLayerRender20::enabledBatchDraw(true);
    ShownMap shown(large);
    // The last room is the telling one, as indices that wrapped around would draw earlier rooms in
    // its place.
    QJModelNode& last = shown.room("1-" + std::to_string(kRooms));
    last.setColor(kRed);

    const Vec2d centre = FloorBuilder::gridRoomCentre(kRooms, kRooms);
    shown.view().zoom(8);
    shown.view().translateTo(centre);
    EXPECT_THAT(shown.colorAt(centre, kRoof), IsColor(kRed));
}

TEST_F(AreaDrawing, RoomsCastShadowsOnTheSlabOnceSwitchedOn) {
    // The light comes from the south and a little from the east.
    const Vec2d behindRoom(15, 20.6);
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched);
        // The pass before left shadows on, and the comparison needs a frame without them.
        QJLayerGroupNodeRender20::setShadowEnabled(false);
        QJModelLayerRender20::enabledBatchDraw(batched);
        ShownMap& shown = show();
        shown.view().setProjectionMode(ProjectionMode::kOrthographic);
        EXPECT_THAT(shown.colorAt(behindRoom), IsColor(kSlab));
        // No frame buffer exists until shadows are first drawn, and in the second pass the one of
        // the first scene must be gone.
        EXPECT_EQ(QJFrameBuffer::getCurrentFrameBuffer(), nullptr);
        const Frame unshadowed = shown.frame();

        QJLayerGroupNodeRender20::setShadowEnabled(true);
        EXPECT_THAT(shown.colorAt(behindRoom), IsColor(kSlab * 0.52f));
        EXPECT_THAT(shown.colorAt(kInLeftRoom, kRoof), IsColor(kRed));

        // Shadows have soft edges, but the slab must not be speckled with its own.
        const Frame shadowed = shown.frame();
        // Pixels in full shadow all differ, and the soft edges may add less than a tenth: with
        // 1000 dark pixels, fewer than 1100 may differ.
        EXPECT_LT(shadowed.differences(unshadowed, Frame::kTolerance), shadowed.count(kSlab * 0.52f) * 11 / 10);
    }
}

TEST_F(AreaDrawing, ASlabDoesNotShadeItself) {
    // A compact, a wide and a deep slab, since the shadow map has to cover each shape.
    for (const Vec2d& size : {Vec2d(40, 30), Vec2d(200, 60), Vec2d(60, 200)}) {
        MapBuilder map;
        map.floor(1).extent(1, rectangle(0, 0, size.x(), size.y()));
        // Its shadow falls beside the slab.
        map.floor(1).room(1, rectangle(-3, size.y() + 1, -1, size.y() + 3));
        QJLayerGroupNodeRender20::setShadowEnabled(false);
        ShownMap shown(map, 800, 800);
        const Frame unshadowed = shown.frame();
        QJLayerGroupNodeRender20::setShadowEnabled(true);
        EXPECT_EQ(shown.frame().differences(unshadowed, Frame::kTolerance), 0) << size.x();
        // Shows that a shadow map was really in use; otherwise equal frames would prove nothing.
        EXPECT_NE(QJFrameBuffer::getCurrentFrameBuffer(), nullptr);
    }
}

TEST_F(AreaDrawing, ARoomThatIsOutOfViewWhenTheShadowMapIsDrawnCastsAShadow) {
    ShownMap& shown = show();
    shown.view().setProjectionMode(ProjectionMode::kOrthographic);
    shown.view().zoom(16);
    QJLayerGroupNodeRender20::setShadowEnabled(true);
    shown.frame();
    // If the room were still in view, the rest of the test would pass without testing anything.
    ASSERT_TRUE(left().isCulled());

    // Undoes the zoom by 16, so the ground behind the room is in view again.
    shown.view().zoom(1.0f / 16);
    EXPECT_THAT(shown.colorAt({10, 20.6}), IsColor(kSlab * 0.52f));
}

TEST_F(AreaDrawing, AFloorWithoutRoomsRendersNoShadowMap) {
    QJLayerGroupNodeRender20::setShadowEnabled(true);
    ShownMap& shown = show();
    // No frame has been drawn yet, so a frame buffer could only come from the empty floor.
    rooms().deleteAll();
    EXPECT_THAT(shown.colorAt(kInLeftRoom), IsColor(kSlab));
    EXPECT_EQ(QJFrameBuffer::getCurrentFrameBuffer(), nullptr);
}

}  // namespace
