/*
 * Exercises image, text and location markers on a scene with one floor of 60 by 40 map units.
 * Image and text layers belong to that floor, while the location layer belongs to the scene. Tests
 * add markers through the layers, use the returned child index to reach the node, and then check
 * its position, size or covered flag. FakeHost supplies the picture sizes on which a location's
 * proportions depend.
 */
#include <gmock/gmock.h>

#include "features/markers/QJLocationLayer.h"
#include "features/markers/QJLocationNode.h"
#include "features/markers/QJPointImageLayer.h"
#include "features/markers/QJPointImageNode.h"
#include "features/markers/QJPointTextLayer.h"
#include "features/markers/QJPointTextNode.h"
#include "scene/layers/QJExtentLayer.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

using testing::ElementsAre;

// Four bytes for the picture of 1 by 1 that the image layer is given below.
const unsigned char kPixel[4] = {};

std::unique_ptr<QJSceneNode> oneSlab() {
    MapBuilder map;
    map.floor(1).extent(1, rectangle(0, 0, 60, 40));
    return loadScene(map);
}

// The flags follow the order of the children, so flag i belongs to the marker added as number i.
std::vector<bool> coverFlags(const QJNodeGroup& layer) {
    std::vector<bool> flags;
    for (QJNode* child : layer.getChildren()) flags.push_back(dynamic_cast<QJBillboardNode&>(*child).isCovered());
    return flags;
}

class MarkerLayers : public testing::Test {
protected:
    // The sizes are registered before a test body runs, since locations look up both names when
    // they are added. The dome is square and the pointer is twice as wide as high.
    MarkerLayers() {
        host.pictures["dome"] = {64, 64};
        host.pictures["pointer"] = {64, 32};
    }

    QJLocationNode& addLocation(const char* dome, const char* pointer) {
        return dynamic_cast<QJLocationNode&>(*locations.getChild(locations.addLocationNode(dome, pointer)));
    }

    // The first member, so it exists before the view is made and outlives the view and its scene.
    FakeHost host;
    HeadlessView view{oneSlab()};
    QJLayerGroupNode& floor = *view.getSceneNode()->getLayerGroupNodeByDataID(1);
    QJPointImageLayer& images = *floor.createPointImageLayer();
    QJPointTextLayer& texts = *floor.createPointTextLayer();
    QJLocationLayer& locations = *view.getSceneNode()->getOrCreateLocationLayer();
};

}  // namespace

TEST_F(MarkerLayers, AddNothingWithoutContent) {
    const Vec2d point(1, 1);
    // Null and the empty string are both tried, as a check for one of them need not catch the
    // other.
    for (const char* nothing : {"", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(images.addPointImageNodeByMapCoord(nothing, point, false), kNoMarker);
        EXPECT_EQ(images.addPointImageNodeByLayerCoord(nothing, {}), kNoMarker);
        EXPECT_EQ(texts.addPointTextNodeByMapCoord(nothing, point), kNoMarker);
        EXPECT_EQ(locations.addLocationNode(nothing, "pointer"), kNoMarker);
    }
    EXPECT_EQ(images.addPointImageNodeByMapCoord("name", nullptr, 1, 1, point), kNoMarker);
    EXPECT_EQ(texts.addPointTextNodeByMapCoord(std::vector<std::string>(), point), kNoMarker);
    // A refused marker must not stay in its layer as an empty child.
    EXPECT_EQ(images.getChildrenNumber() + texts.getChildrenNumber() + locations.getChildrenNumber(), 0);
}

TEST_F(MarkerLayers, AFloorThatCannotConvertTakesNoMarkerAndMovesNone) {
    const Vec3f position(1000, 2000, 300);
    auto& image =
        dynamic_cast<QJPointImageNode&>(*images.getChild(images.addPointImageNodeByLayerCoord("a", position)));
    QJLocationNode& location = addLocation("dome", "");
    location.setPosition(position);
    // There is no floor 2, so the location reports failure and keeps its place.
    EXPECT_FALSE(location.updatePositionByMapCoord(2, 0, {5, 5, 0}));

    // Without its extent the floor remains in the scene but has nothing to convert map coordinates
    // with. Both markers were placed earlier through layer or scene coordinates, so a wrong move
    // would show against the old position.
    floor.deleteNode(firstChild<QJExtentLayer>(floor));
    const Vec2d point(5, 5);
    EXPECT_EQ(images.addPointImageNodeByMapCoord("a", kPixel, 1, 1, point), kNoMarker);
    EXPECT_EQ(images.addPointImageNodeByMapCoord("a", point, false), kNoMarker);
    EXPECT_EQ(texts.addPointTextNodeByMapCoord("a", point), kNoMarker);
    EXPECT_EQ(texts.addPointTextNodeByMapCoord(std::vector<std::string>{"a"}, point), kNoMarker);
    image.updatePositionByMapCoord(point);
    EXPECT_FALSE(location.updatePositionByMapCoord(1, 0, {5, 5, 0}));
    EXPECT_EQ(image.getPosition(), position);
    EXPECT_EQ(location.getPosition(), position);
}

TEST_F(MarkerLayers, TheOffsetModeGivesTheHeight) {
    auto& marker = dynamic_cast<QJPointTextNode&>(*texts.getChild(texts.addPointTextNodeByLayerCoord("a", {0, 0, 10})));
    marker.setUserOffset(1.5f);
    EXPECT_EQ(marker.getUserOffset(), 1.5f);
    // The marker's own height of 10 is added to what the mode gives: 4200, 200, or the user offset
    // of 1.5 * 1000. The unknown mode -7 behaves like mode 2.
    for (const auto& [mode, height] : {std::pair(0, 4210), {1, 210}, {2, 1510}, {-7, 1510}}) {
        marker.setOffsetMode(QJPointTextOffsetMode{mode});
        EXPECT_EQ(marker.getMatrix().getTrans().z(), height) << mode;
    }
}

// The six markers form three pairs at the same places: 0 and 3 off the screen, 1 and 2, 4 and 5.
// The later marker of a pair is covered by the earlier one, even off the screen. A hidden marker
// is neither covered nor covers, so text 5 stays free, whereas image 5 is covered.
TEST_F(MarkerLayers, OnlyATextLayerThatIsToldToCoversItsMarkers) {
    const Vec2d offScreen(900, 20);
    for (const Vec2d& point : {offScreen, {30, 20}, {30, 20}, offScreen, {10, 10}, {10, 10}}) {
        texts.addPointTextNodeByMapCoord("text", point);
        images.addPointImageNodeByMapCoord("", kPixel, 1, 1, point);
    }
    texts.getChild(4)->setVisible(false);
    texts.setNodeCover(true);
    view.render();
    EXPECT_THAT(coverFlags(texts), ElementsAre(false, false, true, true, false, false));
    EXPECT_THAT(coverFlags(images), testing::Each(false));

    // Switching off also has to clear the flags of the previous frame. The image layer does not
    // compute flags while rendering, so it is asked directly.
    texts.setNodeCover(false);
    view.render();
    images.updateNodesCoverStatus();
    EXPECT_THAT(coverFlags(texts), testing::Each(false));
    EXPECT_THAT(coverFlags(images), ElementsAre(false, false, true, true, false, true));
}

// Setting one side derives the other from the pointer's 2 to 1 proportions: a height of 60 gives a
// width of 120.
TEST_F(MarkerLayers, ALocationScalesBothPicturesAndIgnoresUnusableSizes) {
    QJLocationNode& marker = addLocation("dome", "pointer");
    const auto size = [&] { return Vec2f(marker.getWidth(), marker.getHeight()); };
    EXPECT_EQ(size(), Vec2f(60, 30));
    marker.setHeight(60);
    EXPECT_EQ(size(), Vec2f(120, 60));

    for (const float unusable : {0.0f, -5.0f, NAN, INFINITY}) {
        marker.setWidth(unusable);
        marker.setHeight(unusable);
    }
    // A usable width right after the bad ones shows that no zero or NAN has entered the stored
    // proportions. The square dome follows the new height, 15 by 15.
    marker.setWidth(30);
    EXPECT_EQ(size(), Vec2f(30, 15));
    EXPECT_EQ(marker.getChild(0)->getPointRange(), Vec2f(15, 15));

    // With no picture there are no proportions to derive a side from. The width of 50 is lost, and
    // the height of 20 stands beside a width of 0.
    QJLocationNode& withoutPicture = addLocation("missing", "");
    withoutPicture.setWidth(50);
    withoutPicture.setHeight(20);
    EXPECT_EQ(withoutPicture.getChild(0)->getPointRange(), Vec2f(0, 20));
}

TEST_F(MarkerLayers, AMarkerSurvivesLosingItsQuad) {
    auto& image = dynamic_cast<QJPointImageNode&>(*images.getChild(images.addPointImageNodeByLayerCoord("a", {})));
    auto& text = dynamic_cast<QJPointTextNode&>(*texts.getChild(texts.addPointTextNodeByLayerCoord("a", {})));
    QJLocationNode& location = addLocation("dome", "pointer");
    // The list needs its type spelled out, because the three pointers have different classes and
    // nothing could be deduced.
    for (QJNodeGroup* marker : std::initializer_list<QJNodeGroup*>{&image, &text, &location}) {
        marker->deleteAll();
        marker->drawNodes(0);
        EXPECT_FALSE(marker->getBoundingBox().valid());
    }
    // These setters and the draw call would normally reach into the quad that deleteAll removed.
    image.setWidth(10);
    text.setFontSize(10);
    location.drawDomeImageNode();

    // New text must bring the quad back with a size of its own.
    text.changeText("abcd");
    EXPECT_EQ(text.getPointRange(), Vec2f(64, 32));
}
