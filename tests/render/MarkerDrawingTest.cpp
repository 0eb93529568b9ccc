/*
 * Places images, texts and location markers on a slab with a room, then checks that each is drawn
 * and picked at the same spot. The helpers add a node through its layer, with map coordinates
 * shifted by kFarOrigin, while screenPoint takes the same points without that shift. After a
 * change a new frame is drawn, and expectAt() samples colours and taps around the edges of the
 * expected rectangle. MarkerProjections repeats its tests in both projections with the camera
 * looking straight down. The host stands in for the loading of pictures and the drawing of text,
 * and its counts reveal repeated work.
 */
#include <gmock/gmock.h>

#include "database/data/points/QJPointImage.h"
#include "database/data/points/QJPointText.h"
#include "features/areas/QJModelNode.h"
#include "features/markers/QJLocationLayer.h"
#include "features/markers/QJLocationNode.h"
#include "features/markers/QJPointImageLayer.h"
#include "features/markers/QJPointImageNode.h"
#include "features/markers/QJPointTextLayer.h"
#include "features/markers/QJPointTextNode.h"
#include "features/quads/QJImageNode.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/ShownMap.h"

namespace {

using testing::Not;

constexpr float kAboveModels = 4.2f;
constexpr float kRoomHeight = 3;
const Vec2d kMiddle(30, 20);
const Vec2d kInRoom(45, 20);

/// RGBA pixels in one colour, twice as wide as high.
struct Picture {
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 8;

    explicit Picture(const Vec4f& color) {
        for (int i = 0; i < 4 * kWidth * kHeight; ++i) pixels.push_back(static_cast<unsigned char>(255 * color[i % 4]));
    }

    std::vector<unsigned char> pixels;
};

std::unique_ptr<MapBuilder> slabWithRoom() {
    auto map = std::make_unique<MapBuilder>(kPackedDataVersion, kFarOrigin);
    map->floor(1).extent(1, rectangle(0, 0, 60, 40));
    map->floor(1).room(7, rectangle(35, 10, 55, 30)).height(kRoomHeight);
    return map;
}

/// Whether the colour covers about as many pixels as a rectangle of this size.
MATCHER_P3(Shows, color, width, height, "") {
    const int count = arg.count(color);
    *result_listener << "which has " << count << " such pixels";
    // Compares the area alone, not the shape or the place. For 40 by 20 it accepts 38 * 18 = 684
    // up to 41 * 21 = 861 pixels, which leaves room for blended edges.
    return count >= (width - 2) * (height - 2) && count <= (width + 1) * (height + 1);
}

class MarkerDrawing : public testing::Test {
protected:
    MarkerDrawing() {
        host.pictures["dome"] = {64, 64, {0, 0, 255, 255}};
        host.pictures["pointer"] = {64, 16, {255, 0, 0, 255}};
        view.setRotate(0);
        shown.frame();
    }

    QJPointImageNode& addImage(const Vec2d& point, const Vec4f& color, const char* name = "") {
        QJPointImageLayer& layer = *shown.floor().getOrCreatePointImageLayer();
        // The temporary Picture lives until the end of this full expression, so its pixels are
        // valid during the call and not after it.
        const int index = layer.addPointImageNodeByMapCoord(name, Picture(color).pixels.data(), Picture::kWidth,
                                                            Picture::kHeight, kFarOrigin + point);
        return dynamic_cast<QJPointImageNode&>(*layer.getChild(index));
    }

    QJLocationNode& addLocation(const Vec2d& point, const char* pointer = "") {
        QJLocationLayer& layer = *shown.scene().getOrCreateLocationLayer();
        auto& marker = dynamic_cast<QJLocationNode&>(*layer.getChild(layer.addLocationNode("dome", pointer)));
        EXPECT_TRUE(marker.updatePositionByMapCoord(1, 0, Vec3d(kFarOrigin + point, 0)));
        return marker;
    }

    /// The node that a tap means after a new frame.
    const QJNode* pick(const Vec2f& point) {
        // The frame comes first because picking relies on the corners from the last one. The first
        // hit in display order counts as the one under the finger, and null means that nothing was
        // hit.
        shown.frame();
        const auto ray = view.createQJLineSegmentIntersector(point, kPickEverything);
        shown.scene().apply(ray.get());
        std::vector<QJLineSegmentIntersector::Hit> hits;
        ray->getTriangleIntersectionsByDisplayOrder(hits);
        return hits.empty() ? nullptr : hits.front()->second.node;
    }

    /// Checks that the node is drawn and picked just inside each side of a screen rectangle, and neither just outside.
    void expectAt(const QJNode& node, const Vec4f& color, const Vec2f& centre, const Vec2f& size) {
        constexpr float kMargin = 3;
        const Frame frame = shown.frame();
        for (const Vec2f& side : {Vec2f(1, 0), Vec2f(-1, 0), Vec2f(0, 1), Vec2f(0, -1)}) {
            SCOPED_TRACE(testing::Message() << "side " << side.x() << ' ' << side.y());
            // A side is a unit vector, so it selects half the width or half the height. For 60 by
            // 30 the right edge is 30 from the centre, with samples at 27 and 33.
            const Vec2f edge = centre + Vec2f(side.x() * size.x(), side.y() * size.y()) / 2;
            EXPECT_THAT(frame.at(edge - side * kMargin), IsColor(color));
            EXPECT_THAT(frame.at(edge + side * kMargin), Not(IsColor(color)));
            EXPECT_EQ(pick(edge - side * kMargin), &node);
            EXPECT_NE(pick(edge + side * kMargin), &node);
        }
    }

    FakeHost host;
    ShownMap shown{*slabWithRoom()};
    QJView20& view = shown.view();
};

class MarkerProjections : public MarkerDrawing, public testing::WithParamInterface<ProjectionMode> {
protected:
    MarkerProjections() {
        view.setProjectionMode(GetParam());
        view.setIncline(static_cast<float>(kPi / 2));
        shown.frame();
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Both, MarkerProjections,
                         testing::Values(ProjectionMode::kPerspective, ProjectionMode::kOrthographic));

TEST_P(MarkerProjections, AnImageStandsOnItsPointAtItsSizeWhateverTheCamera) {
    QJPointImageNode& marker = addImage(kMiddle, kRed);
    for (const float zoom : {1.0f, 2.5f}) {
        view.zoom(zoom);
        view.rotate(0.7f);
        view.incline(-0.35f);
        shown.frame();
        // An upright image has its foot on the raised point, so the centre is half of the 30
        // pixels higher on screen. The position that the marker reports further down is the point
        // on the floor, without the 4.2.
        const Vec2f centre = shown.screenPoint(kMiddle, kAboveModels) - Vec2f(0, 15);
        expectAt(marker, kRed, centre, {60, 30});

        Vec2f point;
        marker.getImageCenterPointCoord(point);
        EXPECT_THAT(point, IsNear(centre, 0.5f));
        marker.getImagePositionPointCoord(point);
        EXPECT_THAT(point, IsNear(shown.screenPoint(kMiddle), 0.5f));
    }
}

TEST_P(MarkerProjections, AnImageFollowsItsChangesInAStillView) {
    QJPointImageNode& marker = addImage(kMiddle, kRed, "first");
    shown.frame();
    const Vec2d moved(15, 12);
    marker.updatePositionByMapCoord(kFarOrigin + moved);
    marker.setOffsetMode(QJPointImageOffsetMode::kUserOffset);
    marker.setUserOffset(1.5f);
    marker.setAnchorMode(QJPointImageAnchorMode::kCentre);
    marker.setHeight(50);
    // The side set last decides and the other follows the ratio of 2 to 1, so a width of 40 gives
    // 40 by 20 and the height of 50 is dropped. Anchored at its centre, the image needs no shift
    // by half its height.
    marker.setWidth(40);
    expectAt(marker, kRed, shown.screenPoint(moved, 1.5f), {40, 20});

    marker.changeImage(nullptr, 1, 1, "none");
    EXPECT_THAT(shown.frame(), Shows(kRed, 40, 20));
    // Width and height are swapped, which works with the same bytes because they have one colour.
    // The new picture starts again at the usual height of 30 and is 15 wide, while the null
    // picture before it changed nothing.
    marker.changeImage(Picture(kGreen).pixels.data(), Picture::kHeight, Picture::kWidth, "second");
    expectAt(marker, kGreen, shown.screenPoint(moved, 1.5f), {15, 30});
    EXPECT_EQ(marker.getPointImageData()->image, marker.getImageNode()->getImageData());
    EXPECT_EQ(marker.getPointImageData()->getDatas().size(), 1U);
    EXPECT_EQ(host.count(FakeHost::kImage), 0);

    marker.setGeoSize(50, 24);
    expectAt(marker, kGreen, shown.screenPoint(moved, 1.5f), {50, 24});
}

TEST_P(MarkerProjections, ATextKeepsItsStyleThroughChangesAndIsDrawnOnce) {
    QJPointTextLayer& layer = *shown.floor().createPointTextLayer();
    const int index = layer.addPointTextNodeByMapCoord({"ab", "abcd"}, kFarOrigin + kMiddle);
    auto& marker = dynamic_cast<QJPointTextNode&>(*layer.getChild(index));
    marker.setFillColor(kRed);
    marker.setStrokeColor(kRed);
    marker.setFontSize(12);
    const Vec2f foot = shown.screenPoint(kMiddle, kAboveModels);
    // There are two lines, and the longer one has four characters of half the font size. At size
    // 12 that makes 24 by 24, with the centre 12 above the foot.
    expectAt(marker, kRed, foot - Vec2f(0, 12), {24, 24});

    marker.setFontSize(20);
    expectAt(marker, kRed, foot - Vec2f(0, 20), {40, 40});
    EXPECT_EQ(host.count(FakeHost::kText), 1);

    marker.changeText("abcdef");
    // This call leaves abcdef in place. Its six characters at size 20 are 120 wide, and the height
    // of 40 shows that there are still two lines.
    marker.changeText("");
    expectAt(marker, kRed, foot - Vec2f(0, 20), {120, 40});
    EXPECT_EQ(marker.getPointTextData()->text->text, "abcdef");
    EXPECT_THAT(marker.getPointRange(), IsNear(Vec2f(120, 40), 0.01f));

    Vec2f point;
    marker.getTextCenterPointCoord(point);
    EXPECT_THAT(point, IsNear(foot - Vec2f(0, 20), 0.5f));
    marker.getTextPositionPointCoord(point);
    EXPECT_THAT(point, IsNear(shown.screenPoint(kMiddle), 0.5f));
}

TEST_P(MarkerProjections, ALocationKeepsItsSizeAndIsPickedWhereItNowIsEvenUnderARoof) {
    QJLocationNode& marker = addLocation({20, 20});
    expectAt(marker, kBlue, shown.screenPoint({20, 20}), {30, 30});

    view.zoom(2);
    view.translateTo(kFarOrigin + kInRoom);
    shown.frame();
    // The marker moves after the camera's last frame, so the corners from that frame are out of
    // date. Picking must follow the new place, even though the roof of the room is above it.
    marker.updatePositionByMapCoord(1, 0, Vec3d(kFarOrigin + kInRoom, 0));
    marker.setHeight(40);
    expectAt(marker, kBlue, shown.screenPoint(kInRoom), {40, 40});
}

TEST_P(MarkerProjections, MarkersRecoverFromUnusablePlacesAndSizes) {
    QJPointImageNode& image = addImage(kMiddle, kRed);
    QJLocationNode& location = addLocation({15, 12});
    QJPointTextLayer& texts = *shown.floor().createPointTextLayer();
    auto& text = dynamic_cast<QJPointTextNode&>(*texts.getChild(texts.addPointTextNodeByLayerCoord("ab", {})));
    text.setFillColor(kGreen);
    text.setStrokeColor(kGreen);
    texts.setNodeCover(true);
    // This text has no usable place for the whole test. With covering switched on it must still
    // not push the other text aside.
    texts.addPointTextNodeByMapCoord("lost", {NAN, INFINITY});

    const auto setAll = [&](const Vec2d& shift, float size, float angle) {
        image.updatePositionByMapCoord(kFarOrigin + kMiddle + shift);
        image.updateRotate(angle);
        image.setHeight(size);
        location.updatePositionByMapCoord(1, 0, Vec3d(kFarOrigin + Vec2d(15, 12) + shift, 0));
        location.updateRotate(angle);
        location.setHeight(size);
        text.updatePositionByMapCoord(kFarOrigin + Vec2d(15, 28) + shift);
        text.setFontSize(size);
    };
    for (const float unusable : {0.0f, -1.0f, NAN, INFINITY, 1e30f}) {
        SCOPED_TRACE(unusable);
        setAll({unusable, unusable}, unusable, unusable);
        view.rotate(0);
        const QJNode* underFinger = pick(shown.screenPoint(kInRoom));
        // With NaN or infinity the broken markers may not catch the tap, so the room below
        // answers. For the finite values the pick just has to run, since such a marker may still
        // cover the spot.
        if (!std::isfinite(unusable)) {
            EXPECT_EQ(underFinger, &shown.room("1-7"));
        }

        setAll({}, 20, 0);
        const Frame frame = shown.frame();
        // Good values must bring the markers back whatever came before. At a height of 20 the 2 to
        // 1 image is 40 wide, the round of two letters is 20 wide and the location is square.
        EXPECT_THAT(frame, Shows(kRed, 40, 20));
        EXPECT_THAT(frame, Shows(kBlue, 20, 20));
        EXPECT_THAT(frame, Shows(kGreen, 20, 20));
    }
}

TEST_F(MarkerDrawing, ALocationTurnsAnticlockwiseWithItsPointerOnTop) {
    QJLocationNode& marker = addLocation(kMiddle, "pointer");
    const Vec2f centre = shown.screenPoint(kMiddle);
    EXPECT_THAT(shown.frame(), Shows(kRed, 120, 30));

    marker.updateRotate(45);
    const Frame frame = shown.frame();
    // Up and to the right is plus x and minus y on screen. The point is about 49.5 pixels from the
    // centre, within the half length of 60, and its mirror image below would be red after a
    // clockwise turn.
    EXPECT_THAT(frame.at(centre + Vec2f(35, -35)), IsColor(kRed));
    EXPECT_THAT(frame.at(centre + Vec2f(35, 35)), Not(IsColor(kRed)));
}

TEST_F(MarkerDrawing, AFlatImageTurnsAndGrowsAndIsPickedWhereItLies) {
    QJPointImageNode& marker = addImage(kMiddle, kRed);
    marker.setRenderMode(QJPointImageRenderMode::kFlat);
    marker.updateRotate(90);
    view.zoom(2);
    shown.frame();
    // The usual 60 by 30 becomes 30 by 60 by the turn and 60 by 120 by the zoom, as a flat image
    // scales with the map. Its foot turns with it, so the centre lies half of 60 to the left of
    // the point.
    expectAt(marker, kRed, shown.screenPoint(kMiddle, kAboveModels) - Vec2f(30, 0), {60, 120});
}

TEST_F(MarkerDrawing, AFlatImageLeavesTheMarkersAfterItAlone) {
    view.setIncline(0.8f);
    QJPointImageNode& first = addImage({10, 10}, kRed);
    addImage(kMiddle, kGreen);
    const int upright = shown.frame().count(kGreen);

    first.setRenderMode(QJPointImageRenderMode::kFlat);
    first.updateRotate(30);
    // The counts must agree exactly, because the turn and the flat drawing of the first marker may
    // not carry over to the next one.
    EXPECT_EQ(shown.frame().count(kGreen), upright);
}

TEST_F(MarkerDrawing, ARoofHidesAnImageUnlessItAlwaysShows) {
    QJPointImageNode& shy = addImage(kInRoom, kRed);
    QJPointImageNode& later = addImage(kInRoom - Vec2d(0, 8), kGreen);
    shy.setOffsetMode(QJPointImageOffsetMode::kAboveFloor);
    later.setOffsetMode(QJPointImageOffsetMode::kAboveFloor);
    EXPECT_EQ(shown.frame().count(kRed), 0);

    shy.alwaysShow(true);
    EXPECT_THAT(shown.frame(), Shows(kRed, 60, 30));
    // The image drawn without regard to the roof comes before this one, so the depth test has to
    // be back on by then.
    EXPECT_EQ(shown.frame().count(kGreen), 0);
    shy.setCovered(true);
    EXPECT_EQ(shown.frame().count(kRed), 0);
}

TEST_F(MarkerDrawing, ImagesOfOneNameShareTheFirstPictureAndOthersFreeTheirOwn) {
    addImage({10, 5}, kRed, "pin");
    addImage({10, 25}, kGreen, "pin");
    // The second image was given green pixels but shows the red ones kept under the name. Two
    // images of 60 by 30 cover 3600 pixels, the same area as 60 by 60.
    EXPECT_THAT(shown.frame(), Shows(kRed, 60, 60));
    const int objectCount = GLTestContext::liveObjectCount();

    QJPointImageNode& unnamed = addImage(kMiddle, kGreen);
    EXPECT_THAT(shown.frame(), Shows(kGreen, 60, 30));
    shown.floor().getOrCreatePointImageLayer()->deleteNode(&unnamed);
    EXPECT_EQ(shown.frame().count(kGreen), 0);
    // A picture without a shared name goes with its node, so the count returns to what it was
    // before the node was added.
    EXPECT_EQ(GLTestContext::liveObjectCount(), objectCount);
}

TEST_F(MarkerDrawing, AnImageByNameIsLoadedOnceAndMayFollowTheZoom) {
    host.pictures["red.png"] = {32, 32, {255, 0, 0, 255}};
    host.pictures["green.png"] = {32, 32, {0, 255, 0, 255}};
    QJPointImageLayer& layer = *shown.floor().createPointImageLayer();
    layer.addPointImageNodeByMapCoord("red.png", kFarOrigin + Vec2d(24, 18), true);
    layer.addPointImageNodeByMapCoord("green.png", kFarOrigin + Vec2d(36, 18), false);
    layer.addPointImageNodeByMapCoord("missing.png", kFarOrigin + kMiddle, false);
    shown.frame();

    view.zoom(2);
    // The flag in the last argument ties the size to the zoom: red grows from 30 to 60 at a zoom
    // of 2, and green stays at 30.
    EXPECT_THAT(shown.frame(), Shows(kRed, 60, 60));
    EXPECT_THAT(shown.frame(), Shows(kGreen, 30, 30));
    EXPECT_EQ(host.count(FakeHost::kImage, "red.png"), 1);
}
