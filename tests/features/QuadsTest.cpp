/*
 * Checks the size, corners and bitmap requests of text and picture quads against a fake host that
 * records what it is asked for. A test puts a node on the fixture's headless view, sets sizes and
 * draws, then compares point ranges, corners and the number of requests. The fixture is built anew
 * for each test, so one test's pictures and view don't reach the next.
 */
#include <cfloat>

#include "database/data/pictures/QJImage.h"
#include "database/data/pictures/QJText.h"
#include "features/quads/QJGLImageNode.h"
#include "features/quads/QJImageNode.h"
#include "features/quads/QJTextNode.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

std::unique_ptr<QJSceneNode> slab() {
    MapBuilder map;
    map.floor(1).extent(1, rectangle(0, 0, 40, 30));
    return loadScene(map);
}

Vec2f sizeOfCorners(const QJTextureNode& quad) {
    const Vec3f diagonal =
        quad.getVertices().at(QJTextureNode::kTopRight) - quad.getVertices().at(QJTextureNode::kBottomLeft);
    return {diagonal.x(), diagonal.y()};
}

class Quads : public testing::Test {
protected:
    Quads() { host.pictures["wide"] = {100, 50}; }

    Vec2f inModelUnits(Vec2f points) const {
        view.convertPointToModelSize(points);
        return points;
    }

    template <class Node>
    std::unique_ptr<Node> shown(QJData* data) {
        auto node = QJCreateNodeAs<Node>(data);
        node->setView(&view);
        // Only picture nodes take a source. For other node types the call is not compiled, so they
        // need no setSource.
        if constexpr (std::is_same_v<Node, QJImageNode>) node->setSource(QJLoadSDKImage, QJGetSDKImagePointRange);
        return node;
    }

    // Stands above the view because members are built in order: the host exists while slab() loads
    // the scene, and outlives the view.
    FakeHost host;
    HeadlessView view{slab()};
};

TEST_F(Quads, TextIsSizedByTheLineAndDrawnOnceWithAStrokeToMatch) {
    const auto text = shown<QJTextNode>(new QJText({"abcdef", "ab", "c"}));
    // Three lines of 32 are 96 high. The longest line has six characters, each half as wide as 32,
    // so the width is 96 too.
    EXPECT_EQ(text->getPointRange(), Vec2f(96, 96));
    text->setFontSize(14);
    text->setStrokeWidth(21);
    text->setPlateColor({1, 0, 0, 1});
    // The size is set for one line but returned for the whole block: 3 * 14 = 42.
    EXPECT_EQ(text->getFontSize(), 42);
    EXPECT_EQ(text->getPointRange(), Vec2f(42, 42));

    text->draw(0);
    const FakeHost::Call request = host.calls.back();
    EXPECT_TRUE(request.asLines);
    EXPECT_EQ(request.fontSize, 32);
    // The stroke keeps its share of the block's height when the bitmap is asked for at 32: 21 / 42
    // * 32 = 16.
    EXPECT_EQ(request.strokeWidth, 16);
    EXPECT_THAT(request.colors,
                ElementsAre(Vec4f(0, 0, 0, 1), Vec4f(0.25, 0, 0, 1), Vec4f(0.75, 0, 0, 1), Vec4f(1, 0, 0, 1)));
    EXPECT_EQ(text->getVertices().at(QJTextureNode::kBottomLeft).y(), 0);

    // A size set after the first draw moves the corners to 3 * 20 = 60 but reuses the bitmap, so
    // the count stays at one.
    text->setFontSize(20);
    text->draw(0);
    EXPECT_THAT(sizeOfCorners(*text), IsNear(inModelUnits({60, 60}), 0.01));
    EXPECT_EQ(host.count(FakeHost::kText), 1);
}

TEST_F(Quads, TextWithoutContentOrSizeAsksForNoBitmap) {
    for (QJText* empty : {new QJText(""), new QJText(std::vector<std::string>())}) shown<QJTextNode>(empty)->draw(0);

    const auto text = shown<QJTextNode>(new QJText("abcd"));
    for (const float size : {0.0f, -FLT_MAX, NAN, INFINITY}) {
        text->setFontSize(size);
        text->draw(0);
        EXPECT_EQ(text->getPointRange(), Vec2f()) << size;
    }
    EXPECT_EQ(host.count(FakeHost::kText), 0);

    text->setFontSize(16);
    text->draw(0);
    EXPECT_EQ(text->getPointRange(), Vec2f(32, 16));
    EXPECT_EQ(host.count(FakeHost::kText), 1);
}

TEST_F(Quads, TextThatTheHostCannotMeasureTakesTheShapeOfItsBitmap) {
    host.drawsTexts = false;
    // One text is drawn while the host refuses and ends up without width. The other is first drawn
    // once the host can answer, and gets 4 * 8 by 16.
    const auto lost = shown<QJTextNode>(new QJText("abcd"));
    const auto late = shown<QJTextNode>(new QJText("abcd"));
    late->setFontSize(16);
    lost->draw(0);
    EXPECT_EQ(sizeOfCorners(*lost).x(), 0);
    EXPECT_THAT(lost->getTextureCoords(), Each(Vec2f()));

    host.drawsTexts = true;
    late->draw(0);
    EXPECT_EQ(late->getPointRange(), Vec2f(32, 16));
}

TEST_F(Quads, PictureKeepsItsProportionsThroughAnySize) {
    const auto image = shown<QJImageNode>(new QJImage("wide"));
    EXPECT_EQ(image->getPointRange(), Vec2f(60, 30));
    image->setWidth(90);
    EXPECT_EQ(image->getHeight(), 45);
    // An unusable size empties both dimensions but must not destroy the 2:1 proportion, or the
    // height of 10 could not bring back a width of 20.
    for (const float size : {0.0f, -3.0f, NAN, INFINITY}) {
        image->setHeight(size);
        EXPECT_EQ(image->getPointRange(), Vec2f()) << size;
        image->setWidth(size);
        EXPECT_EQ(image->getPointRange(), Vec2f()) << size;
        image->setHeight(10);
        EXPECT_EQ(image->getPointRange(), Vec2f(20, 10)) << size;
    }

    image->setAnchorType(QJImageAnchorType::kCentre);
    image->draw(0);
    EXPECT_THAT(image->getVertices().at(QJTextureNode::kBottomRight), IsNear(Vec3f(inModelUnits({10, -5}), 0), 0.01));
    // 0.78125 is both 100 / 128 and 50 / 64, the part of each side that is filled when sides are
    // rounded up to powers of two.
    EXPECT_EQ(image->getTextureCoords().at(QJTextureNode::kBottomRight), Vec2f(0.78125, 0.78125));

    image->setGeoSizeNoConstraint(3000, 7000);
    EXPECT_EQ(sizeOfCorners(*image), Vec2f(3000, 7000));
}

TEST_F(Quads, RebuildLoadsANamedPictureAgainAndKeepsGivenPixels) {
    const auto named = shown<QJImageNode>(new QJImage("wide"));
    const auto showAs = [&](const char* name) {
        named->getImageData()->name = name;
        named->rebuild();
        named->setHeight(20);
        named->draw(0);
        // Drawing again must not ask again, even for a picture the host lacks: three rebuilds make
        // exactly three requests.
        named->draw(0);
        return named->getPointRange();
    };
    EXPECT_EQ(showAs("wide"), Vec2f(40, 20));
    EXPECT_EQ(showAs("missing"), Vec2f(0, 20));
    EXPECT_EQ(showAs("wide"), Vec2f(40, 20));
    EXPECT_EQ(host.count(FakeHost::kSDKImage), 3);

    // Three pixels in one row, four bytes each. The 3:1 proportion gives 90 by 30 at the default
    // height.
    const unsigned char pixels[3 * 4] = {};
    auto* data = new QJImage(pixels, 3, 1);
    data->cacheName = "given";
    const auto given = shown<QJImageNode>(data);
    given->draw(0);
    given->rebuild();
    given->draw(0);
    EXPECT_NE(data->pixels, nullptr);
    EXPECT_EQ(data->cacheName, "given");
    EXPECT_EQ(given->getPointRange(), Vec2f(90, 30));
    EXPECT_EQ(host.count(FakeHost::kSDKImage), 3);
}

TEST_F(Quads, OverlayPictureIsCentredInTheViewPlane) {
    QJGLImageNode image(new QJImage("wide"));
    image.setView(&view);
    EXPECT_THAT(image.getVertices(), IsEmpty());
    EXPECT_FALSE(image.getBoundingBox().valid());

    image.draw(0);
    EXPECT_THAT(image.getBoundingBox()._min, IsNear(Vec3f(-0.1, -0.05, 0), 1e-6));
    // A height of 80 spans 0.2 of the plane, or 0.0025 a unit, so the box before it, 0.1 high,
    // stood for 40.
    image.setHeight(80);
    image.constructVertices();
    EXPECT_THAT(image.getBoundingBox()._max, IsNear(Vec3f(0.2, 0.1, 0), 1e-6));

    Vec2f size;
    image.setScale({2, 2, 1});
    image.getSize(size);
    EXPECT_EQ(size, Vec2f(320, 160));
    image.setDisplayMode(QJTextureNodeDisplayMode::kConstantScreenSize);
    image.getSize(size);
    EXPECT_EQ(size, Vec2f(160, 80));
}

}  // namespace
