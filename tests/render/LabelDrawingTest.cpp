/*
 * Draws labels, icons and polygon texts into a test frame and measures them by colour. A test adds
 * points through the map builder, opens the map as a ShownMap, sets themes on the nodes, and
 * compares the coloured box in a new frame with the place that screenPoint gives. The fake host
 * supplies the pictures and counts the requests, which shows what is reused from one frame to the
 * next. The resource loader is a singleton whose picture path outlives a test, so the fixture sets
 * it again before each one.
 */
#include "database/data/points/QJFacility.h"
#include "database/data/points/QJLabel.h"
#include "features/areas/QJModelNode.h"
#include "foundation/geometry/Box2d.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/Captions.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/ShownMap.h"
#include "view/theme/QJTheme.h"

namespace {

const Vec2d kCentre(20, 15);
const Vec4f kYellow(1, 1, 0, 1);
constexpr float kUsualHeight = 4.2f;
/// Edges are filtered, and fall between pixels.
constexpr double kEdge = 2;

/// The box of the pixels of one colour.
Box2d boxOf(const Frame& frame, const Vec4f& color) {
    // Both corners of a pixel go in, so a single pixel at 5, 7 gives a box from 5, 7 to 6, 8. Edge
    // pixels that differ from the colour are left out, and a colour that is nowhere leaves the box
    // as constructed.
    Box2d box;
    for (int y = 0; y < GLTestContext::kHeight; ++y) {
        for (int x = 0; x < GLTestContext::kWidth; ++x) {
            if (!Frame::isSameColor(frame.at(Vec2f(x, y)), color)) continue;
            box.expandBy(Vec2d(x, y));
            box.expandBy(Vec2d(x + 1, y + 1));
        }
    }
    return box;
}

/// Matches the box of a rectangle that stands on `foot`.
MATCHER_P3(StandsOn, foot, width, height, "") {
    *result_listener << "from " << arg.min.x() << ' ' << arg.min.y() << " to " << arg.max.x() << ' ' << arg.max.y()
                     << ", with the foot at " << foot.x() << ' ' << foot.y();
    // Screen y grows downwards, so the foot is the middle of the bottom edge. With the foot at
    // 100, 80 and a size of 32 by 16, the box must run from 84, 64 to 116, 80.
    return (arg.min - (Vec2d(foot) - Vec2d(width / 2.0, height))).length() <= kEdge &&
           (arg.max - (Vec2d(foot) + Vec2d(width / 2.0, 0))).length() <= kEdge;
}

/// All red, so that the whole quad can be measured.
QJTextTheme redText(float fontSize, const std::string& icon = "") {
    QJTextTheme theme;
    theme.fillColor = theme.strokeColor = kRed;
    theme.fontSize = fontSize;
    theme.imageName = icon;
    return theme;
}

QJImageTheme iconTheme(const std::string& name, float height) {
    QJImageTheme theme;
    theme.imageName = name;
    theme.height = height;
    return theme;
}

class LabelDrawing : public testing::Test {
protected:
    LabelDrawing() {
        floor.extent(1, rectangle(0, 0, 40, 30));
        QJResourceLoader::instance()->setThemeImagePath("icons/");
        host.pictures["icons/blue"] = {64, 32, {0, 0, 255, 255}};
        host.pictures["icons/green"] = {32, 32, {0, 255, 0, 255}};
    }

    FakeHost host;
    MapBuilder map;
    FloorBuilder& floor = map.floor(1);
};

TEST_F(LabelDrawing, TextsAndIconsStandUprightAtTheirSizeUnderAnyCamera) {
    const Vec2d labelAt(17, 13);
    const Vec2d facilityAt(23, 18);
    floor.label(1, labelAt, "Shop").height(-1);
    floor.facility(2, facilityAt).height(1.5);
    ShownMap shown(map);
    QJTextTheme text = redText(16);
    QJImageTheme icon = iconTheme("blue", 12);
    labelOn(shown.floor(), 1).setTheme(&text);
    facilityOn(shown.floor(), 2).setTheme(&icon);

    struct Camera {
        float zoom, rotation, incline;
    };
    for (const ProjectionMode mode : {ProjectionMode::kPerspective, ProjectionMode::kOrthographic}) {
        shown.view().setProjectionMode(mode);
        for (const Camera& camera : {Camera{1, 0, 1.57f}, Camera{2, 0.3f, 0.7f}, Camera{1.5f, -2.5f, 1}}) {
            shown.view().setScale(static_cast<float>(shown.view().getFitScale()) * camera.zoom);
            shown.view().setRotate(camera.rotation);
            shown.view().setIncline(camera.incline);
            const Frame frame = shown.frame();
            // A character of the fake text is half as wide as it is high, so Shop at size 16
            // measures 32 by 16. The size belongs to the screen and not to the map, so it holds
            // for all six cameras, and one request to the host has to serve them.
            EXPECT_THAT(boxOf(frame, kRed), StandsOn(shown.screenPoint(labelAt, kUsualHeight), 32, 16));
            EXPECT_THAT(boxOf(frame, kBlue), StandsOn(shown.screenPoint(facilityAt, 1.5), 24, 12));
        }
    }
    EXPECT_EQ(host.count(FakeHost::kText), 1);
    EXPECT_EQ(host.count(FakeHost::kImage), 1);
}

TEST_F(LabelDrawing, TheHostGetsEveryByteOfAName) {
    // The length is given because a constructor from a plain C string would stop at the zero byte
    // and leave Gate. Four letters, the zero and B make 6.
    const std::string name("Gate\0B", 6);
    floor.label(1, kCentre, name);
    ShownMap shown(map);
    QJTextTheme text = redText(16);
    labelOn(shown.floor(), 1).setTheme(&text);
    shown.frame();
    EXPECT_EQ(host.count(FakeHost::kTextSize, name), 1);
    EXPECT_EQ(host.count(FakeHost::kText, name), 1);
}

TEST_F(LabelDrawing, FontSizeAndFieldShowAtOnceInBothProjections) {
    floor.label(1, kCentre, "Shop").ename("Magasin!");
    ShownMap shown(map);
    QJTextTheme text = redText(10);
    QJLabelNode& label = labelOn(shown.floor(), 1);
    QJLabelLayer& layer = *shown.floor().getLabelLayer();
    label.setTheme(&text);

    float size = text.fontSize;
    for (const ProjectionMode mode : {ProjectionMode::kPerspective, ProjectionMode::kOrthographic}) {
        shown.view().setProjectionMode(mode);
        layer.setLabelField(QJLabelField::kFirstText);
        shown.frame();
        const Vec2f foot = shown.screenPoint(kCentre, kUsualHeight);
        layer.setFontSize(size += 10);
        // At size 20 Shop is 40 by 20, and the eight characters of Magasin! are 80 by 20. One
        // frame follows each setter, so a change may not take a second frame to appear.
        EXPECT_THAT(boxOf(shown.frame(), kRed), StandsOn(foot, 2 * size, size));
        layer.setLabelField(QJLabelField::kSecondText);
        EXPECT_THAT(boxOf(shown.frame(), kRed), StandsOn(foot, 4 * size, size));
    }
    EXPECT_EQ(host.count(FakeHost::kText), 2);
    // Shop at the theme's size of 10 is 20 by 10, and a tenth more gives 22 by 11. Neither the
    // layer's font size of 30 nor the longer text that now shows has a part in it.
    EXPECT_THAT(label.getPointRange(), IsNear(Vec2f(22, 11), 0.01)) << "The room it claims is the theme's";
}

TEST_F(LabelDrawing, ALabelKeepsItsSizeInPointsWhenTheViewportChanges) {
    floor.label(1, kCentre, "Shop");
    ShownMap shown(map);
    QJTextTheme text = redText(10, "green");
    labelOn(shown.floor(), 1).setTheme(&text);

    for (const ProjectionMode mode : {ProjectionMode::kOrthographic, ProjectionMode::kPerspective}) {
        shown.view().setProjectionMode(mode);
        for (const float pixelsPerPoint : {1.0f, 2.0f}) {
            // The viewport is given in points while the frame keeps its pixels. At 2 pixels per
            // point it is half as wide and high, and a result of screenPoint must be doubled to
            // find the pixel.
            shown.view().setViewPort(0, 0, GLTestContext::kWidth / pixelsPerPoint,
                                     GLTestContext::kHeight / pixelsPerPoint);
            const Frame frame = shown.frame();
            const Vec2f foot = shown.screenPoint(kCentre, kUsualHeight) * pixelsPerPoint;
            const float height = 10 * pixelsPerPoint;
            EXPECT_THAT(boxOf(frame, kRed), StandsOn(foot, 2 * height, height));
            // The gap beside the text is a quarter of the icon's width. Half the text, the gap and
            // half the square icon make 1 + 0.25 + 0.5 = 1.75 heights, or 35 pixels at a height of
            // 20.
            EXPECT_THAT(boxOf(frame, kGreen), StandsOn(foot - Vec2f(1.75f * height, 0), height, height));
        }
    }
    EXPECT_EQ(host.count(FakeHost::kText) + host.count(FakeHost::kImage), 2);
}

TEST_F(LabelDrawing, IndexColoursBecomeThoseOfTheTheme) {
    floor.label(1, kCentre, "Shop");
    ShownMap shown(map);
    QJTextTheme theme = redText(96);
    theme.strokeColor = kGreen;
    theme.plateColor = kBlue;
    theme.plateStrokeColor = kYellow;
    theme.isPlate = true;
    labelOn(shown.floor(), 1).setTheme(&theme);

    const Frame frame = shown.frame();
    // The samples climb from the foot by one rim at a time, starting half a rim above it so that
    // they fall in the middle of the bands. At 0.5, 1.5, 2.5 and 3.5 rims they meet the plate's
    // stroke, the plate, the text's stroke and its fill.
    const Vec2f rim(0, 3 * FakeHost::kRimWidth);
    Vec2f point = shown.screenPoint(kCentre, kUsualHeight) - rim / 2;
    for (const Vec4f& color : {kYellow, kBlue, kGreen, kRed}) {
        EXPECT_TRUE(Frame::isSameColor(frame.at(point), color, 0.03f)) << "in row " << point.y();
        point -= rim;
    }
}

TEST_F(LabelDrawing, TheIconComesAndGoesWithTheThemeThatShows) {
    floor.label(1, kCentre, "Shop");
    ShownMap shown(map);
    QJTextTheme plain = redText(20);
    QJTextTheme blue = redText(20, "blue");
    QJTextTheme green = redText(30, "green");
    QJLabelNode& label = labelOn(shown.floor(), 1);
    label.setTheme(&plain);
    label.setSelectedTheme(&blue);
    EXPECT_EQ(shown.frame().count(kBlue), 0);
    const Vec2f foot = shown.screenPoint(kCentre, kUsualHeight);

    for (int round = 0; round < 2; ++round) {
        label.setSelected(true);
        // At size 20 the 2 to 1 icon is 40 by 20. Its middle lies 20 for half the text, 10 for the
        // gap and 20 for half the icon to the left of the foot. The second round proves that it
        // can return after it was removed.
        EXPECT_THAT(boxOf(shown.frame(), kBlue), StandsOn(foot - Vec2f(20 + 30, 0), 40, 20));
        EXPECT_THAT(label.getPointRange(), IsNear(Vec2f(44 + 75, 22), 0.01));
        label.setSelected(false);
        EXPECT_EQ(shown.frame().count(kBlue), 0);
        EXPECT_EQ(label.getLabelData()->image, nullptr);
        EXPECT_EQ(label.getLabelData()->getDatas().size(), 1U);
    }

    label.setTheme(&blue);
    shown.frame();
    label.setTheme(&green);
    EXPECT_THAT(boxOf(shown.frame(), kGreen), StandsOn(foot - Vec2f(30 + 22.5, 0), 30, 30));

    shown.floor().getLabelLayer()->setLabelField(QJLabelField::kSecondText);
    const Frame withoutText = shown.frame();
    EXPECT_EQ(withoutText.count(kRed), 0);
    // The label has no second text, so the icon is alone and centred on the point. Its bottom edge
    // is then half of its height, 15, below the foot.
    EXPECT_THAT(boxOf(withoutText, kGreen), StandsOn(foot + Vec2f(0, 15), 30, 30));
}

TEST_F(LabelDrawing, ALabelShowsThroughARoomUnlessCoveredAndAPolygonLabelDoesNot) {
    floor.room(9, rectangle(2, 2, 38, 28)).height(10);
    floor.label(1, {12, 15}, "Shop");
    // Both labels want the same place. The box measured below is 32 wide, which fits the four
    // letters of Shop and not the twelve characters here, so the first label keeps the place.
    floor.label(2, {12, 15}, "Covered shop");
    floor.polygonLabel(3, {28, 15}, "Hall").width(4).angle(90);
    floor.polygonLabel(4, kCentre, "No width").width(0);
    ShownMap shown(map);
    shown.view().setProjectionMode(ProjectionMode::kOrthographic);
    shown.view().setIncline(static_cast<float>(kPi / 2));
    QJTextTheme text = redText(16);
    for (const int eid : {1, 2}) labelOn(shown.floor(), eid).setTheme(&text);
    QJTextNode& hall = *polygonLabelOn(shown.floor(), 3).getTextNodes().at(0);
    hall.setFillColor(kBlue);
    hall.setStrokeColor(kBlue);

    const Frame withRoom = shown.frame();
    EXPECT_THAT(boxOf(withRoom, kRed), StandsOn(shown.screenPoint({12, 15}, kUsualHeight), 32, 16));
    EXPECT_EQ(withRoom.count(kBlue), 0);

    // The text is 8 by 4 map units, and turned upright.
    shown.room("1-9").setVisible(false);
    shown.view().zoom(1.5);
    shown.view().setRotate(0);
    const Box2d box = boxOf(shown.frame(), kBlue);
    // Map y grows upwards and screen y downwards, so the corner with the smaller x and the larger
    // y is the minimum on screen. Around 28, 15 the turned text spans 26 to 30 across and 11 to 19
    // up.
    EXPECT_THAT(box.min, IsNear(Vec2d(shown.screenPoint({26, 19}, kUsualHeight)), kEdge));
    EXPECT_THAT(box.max, IsNear(Vec2d(shown.screenPoint({30, 11}, kUsualHeight)), kEdge));
    EXPECT_EQ(host.count(FakeHost::kText, "No width"), 0);
}

TEST_F(LabelDrawing, AFacilityShowsItsLastIconAndIsPickedThere) {
    floor.facility(1, kCentre).name("Lift").height(2);
    ShownMap shown(map);
    shown.view().setIncline(0.8f);
    QJFacilityNode& facility = facilityOn(shown.floor(), 1);
    // Draws no frame itself and so tests the corners that the last frame left. After a change that
    // moves or resizes the icon, a frame has to come first.
    const auto picksAt = [&](const Vec2f& point) {
        const auto ray = shown.view().createQJLineSegmentIntersector(point, kPickFacilities);
        shown.scene().apply(ray.get());
        return !ray->getIntersections().empty();
    };
    shown.frame();
    const Vec2f foot = shown.screenPoint(kCentre, 2);
    EXPECT_EQ(facility.getPointRange(), Vec2f(64, 32));
    EXPECT_EQ(host.count(FakeHost::kText), 0);

    QJImageTheme normal = iconTheme("green", 0);
    QJImageTheme selected = iconTheme("blue", 20);
    QJImageTheme nameless = iconTheme("", 50);
    facility.setTheme(&normal);
    facility.setSelectedTheme(&selected);
    // Neither this call nor the end of the selection takes the blue icon away. It stays at 40 by
    // 20 although it came with the selected theme.
    facility.setTheme(&nameless);
    facility.setSelected(false);
    EXPECT_FALSE(picksAt(foot - Vec2f(0, 10))) << "It has no corners yet";

    EXPECT_THAT(boxOf(shown.frame(), kBlue), StandsOn(foot, 40, 20));
    for (const Vec2f& inside : {Vec2f(-18, -18), Vec2f(18, -2)}) EXPECT_TRUE(picksAt(foot + inside));
    for (const Vec2f& outside : {Vec2f(-22, -10), Vec2f(0, -22), Vec2f(0, 2)}) EXPECT_FALSE(picksAt(foot + outside));

    facility.setCovered(true);
    EXPECT_EQ(shown.frame().count(kBlue), 0);
    EXPECT_TRUE(picksAt(foot - Vec2f(0, 10)));
}

TEST_F(LabelDrawing, IconsShareOneTextureByNameAndAMissingOneHidesNoLaterOne) {
    for (int eid = 1; eid <= 3; ++eid) floor.facility(eid, {10.0 * eid, 15});
    ShownMap shown(map);
    const Frame bare = shown.frame();
    QJImageTheme late = iconTheme("late", 10);
    facilityOn(shown.floor(), 1).setTheme(&late);
    EXPECT_EQ(shown.frame().differences(bare), 0);

    // The earlier failure must not be remembered for the name, so the second facility finds the
    // picture once the host has it. The first one stays empty: two icons, not three, are counted
    // at the end.
    host.pictures["icons/late"] = {8, 8, {0, 0, 255, 255}};
    facilityOn(shown.floor(), 2).setTheme(&late);
    const int pixelsOfOne = shown.frame().count(kBlue);
    const int objects = GLTestContext::liveObjectCount();
    EXPECT_GT(pixelsOfOne, 0);

    host.calls.clear();
    facilityOn(shown.floor(), 3).setTheme(&late);
    // An icon of 10 by 10 covers 100 pixels, and one more row and column would make it 121, so a
    // difference of 21 is allowed.
    EXPECT_NEAR(shown.frame().count(kBlue), 2 * pixelsOfOne, 21);
    EXPECT_EQ(GLTestContext::liveObjectCount(), objects + 1) << "One more vertex buffer";
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(LabelDrawing, TheFirstPictureOfANameShowsWholeWhateverTheSizeOfALaterOne) {
    floor.facility(1, kCentre);
    ShownMap shown(map);
    host.pictures["icons/lift"] = {40, 40, {0, 0, 255, 255}};
    host.pictures["night/lift"] = {64, 64, {0, 255, 0, 255}};
    QJImageTheme icon = iconTheme("lift", 40);
    facilityOn(shown.floor(), 1).setTheme(&icon);
    const Frame first = shown.frame();
    EXPECT_THAT(boxOf(first, kBlue), StandsOn(shown.screenPoint(kCentre, kUsualHeight), 40, 40));

    // Pictures are kept by the name in the theme and not by the path. The blue 40 by 40 picture
    // therefore stays, and the green one of another size must not change a pixel.
    QJResourceLoader::instance()->setThemeImagePath("night/");
    facilityOn(shown.floor(), 1).setTheme(&icon);
    EXPECT_EQ(shown.frame().differences(first), 0);
}

TEST_F(LabelDrawing, APictureWithoutNameOwnsItsTexture) {
    floor.facility(1, kCentre);
    ShownMap shown(map);
    const unsigned char red[] = {255, 0, 0, 255};
    QJNode* icon = facilityOn(shown.floor(), 1).adoptNode(QJCreateNode(new QJImage(red, 1, 1)));
    icon->initRender();
    const Frame first = shown.frame();
    const int objects = GLTestContext::liveObjectCount();
    EXPECT_THAT(boxOf(first, kRed), StandsOn(shown.screenPoint(kCentre, kUsualHeight), 30, 30));

    // A rebuild has to free what it replaces. Anything left behind would raise the count of live
    // objects even though the frame looks the same.
    icon->rebuild();
    EXPECT_EQ(shown.frame().differences(first), 0);
    EXPECT_EQ(GLTestContext::liveObjectCount(), objects);
}

}  // namespace
