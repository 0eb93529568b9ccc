/*
 * Draws one small floor and checks the pixels that polygons, marks, water, shadows and the mask
 * leave on it. The fixture fills a map builder, loads it into a shown map and gives slab, room and
 * lawn their own colours, so that a pixel tells which surface was hit. The tests then change a
 * node or a switch and read the picture again, either at one map point or as a whole frame whose
 * pixels are counted or compared.
 */
#include <optional>

#include "features/areas/QJExtentNode.h"
#include "features/areas/QJModelNode.h"
#include "features/polygons/QJMaskNode.h"
#include "features/polygons/QJMaskPolygonLayer.h"
#include "features/polygons/QJPolygonLayer.h"
#include "features/polygons/QJPolygonMarkLayer.h"
#include "features/polygons/QJPolygonMarkNode.h"
#include "render/floor/QJLayerGroupNodeRender20.h"
#include "render/gl/GLState.h"
#include "scene/layers/QJExtentLayer.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/ShownMap.h"

namespace {

// Height at which points of the room are looked up, so that a probe meets the room's top and not
// the lawn underneath.
constexpr float kRoof = 3;
const Vec4f kSlab(0.5f, 0.5f, 0.5f, 1);

const Vec2d kOnLawn(8, 24);
const Vec2d kInLawnsHole(18, 24);
const Vec2d kInRoom(10, 12);
// 0.6 past the room's edge at y = 15. The light direction checked in RenderServicesTest leans
// about 0.37 in y per unit of height, so a room 3 high shades some 1.1 past that edge, which
// covers this point.
const Vec2d kBehindRoom(10, 15.6);
const Vec2d kInPond(32, 6);
// Bare slab: below the lawn's edge at y = 10, right of the room's at x = 15 and left of the pond's
// at x = 27.
const Vec2d kInCorridor(20, 4);

class WaterNode : public QJPolygonNode {
public:
    using QJPolygonNode::QJPolygonNode;

    [[nodiscard]] bool isWater() const override { return true; }
};

/// A grey slab with a green lawn that has a hole, and a red room that stands on the lawn's southern edge.
class PolygonDrawing : public testing::Test {
protected:
    PolygonDrawing() {
        FloorBuilder& floor = map_.floor(1);
        floor.extent(1, rectangle(0, 0, 40, 30));
        floor.polygon(2, rectangle(3, 10, 25, 28), {rectangle(15, 21, 21, 26)}).height(-1);
        floor.room(3, rectangle(5, 8, 15, 15));
        QJResourceLoader::instance()->setThemeImagePath("theme/");

        shown_.emplace(map_);
        firstChild<QJExtentNode>(*firstChild<QJExtentLayer>(shown_->floor()))->setColor(kSlab);
        shown_->room("1-3").setColor(kRed);
        lawn_ = firstChild<QJPolygonNode>(polygons());
        lawn_->setColor(kGreen);
    }

    // The switch is static, so it would stay on for the tests that follow.
    ~PolygonDrawing() override { QJLayerGroupNodeRender20::setShadowEnabled(false); }

    QJPolygonLayer& polygons() { return *firstChild<QJPolygonLayer>(shown_->floor()); }

    /// A white polygon with the water look, which is drawn before the lawn.
    void addPond() {
        const QJDataRef<QJPolygon> shape(new QJPolygon);
        // Raw vertices count in thousandths of a map unit: the probe at (32, 6) is (32000, 6000)
        // here, inside the outline.
        shape->vertices = {{27000, 2000, 0}, {38000, 2000, 0}, {38000, 14000, 0}, {27000, 10000, 0}};
        shape->triangulateProcess();
        auto* pond = new WaterNode(shape.get());
        polygons().insertNode(pond, 0);
        pond->setColor(kWhite);
        pond->initRender();
    }

    void provideWaterPictures() {
        host_.pictures["theme/water.qji"] = {8, 8, {0, 0, 255, 255}};
        host_.pictures["theme/water_normal.qji"] = {8, 8, {128, 128, 255, 255}};
    }

    FakeHost host_;
    MapBuilder map_;
    // Declared after the host and the map, so it is destroyed before them.
    std::optional<ShownMap> shown_;
    QJPolygonNode* lawn_ = nullptr;
};

TEST_F(PolygonDrawing, APolygonFollowsItsColourAndHeight) {
    EXPECT_THAT(shown_->colorAt(kOnLawn), IsColor(kGreen));
    EXPECT_THAT(shown_->colorAt(kInLawnsHole), IsColor(kSlab));
    EXPECT_THAT(shown_->colorAt(kInRoom, kRoof), IsColor(kRed));

    lawn_->setColor({0, 0, 1, 0.5f});
    // The lawn reaches under the room from y = 10 to 15. Lifted above the models, its
    // half-transparent blue mixes evenly with the red at (10, 12).
    lawn_->setOffsetMode(QJPolygonOffsetMode::kAboveModels);
    EXPECT_THAT(shown_->colorAt(kInRoom, kRoof), IsColor((kRed + kBlue) / 2));

    QJPolygonLayer& added = *shown_->floor().createPolygonLayer();
    // At y = 4 the triangle spans x from 18 to 22 and so covers the probe. No colour is set on it,
    // which makes the expected value the one a new polygon starts with.
    added.addPolygonNodeByMapCoords({{17, 2}, {23, 2}, {20, 8}});
    EXPECT_THAT(shown_->colorAt(kInCorridor), IsColor(Vec4f(0.886f, 0.886f, 0.839f, 1)));
}

TEST_F(PolygonDrawing, AMarksBandComesGrowsAndGoesBetweenFrames) {
    QJPolygonMarkLayer& marks = *shown_->floor().createPolygonMarkLayer();
    // An L shape, closed by repeating its first point, the inner corner at (33, 20). The band
    // therefore has to turn both ways.
    marks.addPolygonMarkNodeByMapCoords({{33, 20}, {33, 16}, {29, 16}, {29, 26}, {37, 26}, {37, 20}, {33, 20}});
    QJPolygonMarkNode& mark = *firstChild<QJPolygonMarkNode>(marks);
    mark.setColor(kWhite);
    mark.setLineColor(kBlue);
    EXPECT_THAT(shown_->colorAt({31, 22}), IsColor(kWhite));
    const Frame bare = shown_->frame();
    EXPECT_EQ(bare.count(kBlue), 0);

    mark.setLineWidth(3);
    const Frame narrow = shown_->frame();
    mark.setLineWidth(6);
    const Frame wide = shown_->frame();
    EXPECT_GT(narrow.count(kBlue), 0);
    EXPECT_NEAR(wide.count(kBlue), 2 * narrow.count(kBlue), narrow.count(kBlue) / 4);
    // The fill keeps its pixels while the band doubles, so the band grows outwards only.
    EXPECT_NEAR(wide.count(kWhite), bare.count(kWhite), 2);

    mark.setLineWidth(0);
    EXPECT_EQ(shown_->frame().differences(bare), 0);
}

TEST_F(PolygonDrawing, WaterShowsItsPictureAndLeavesTheNextPolygonAlone) {
    provideWaterPictures();
    addPond();
    EXPECT_THAT(shown_->colorAt(kInPond), IsColor(kBlue));
    EXPECT_THAT(shown_->colorAt(kOnLawn), IsColor(kGreen));
    EXPECT_EQ(host_.count(FakeHost::kImage), 2);
}

TEST_F(PolygonDrawing, WaterWithoutPicturesKeepsItsColour) {
    addPond();
    EXPECT_THAT(shown_->colorAt(kInPond), IsColor(kWhite));
    // One more frame must not ask for the missing pictures again: the count stays at two.
    shown_->frame();
    EXPECT_EQ(host_.count(FakeHost::kImage), 2);
}

TEST_F(PolygonDrawing, RoomsCastShadowsOnPolygonsOnceSwitchedOn) {
    provideWaterPictures();
    addPond();
    shown_->view().setProjectionMode(ProjectionMode::kOrthographic);
    EXPECT_THAT(shown_->colorAt(kBehindRoom), IsColor(kGreen));
    const Frame unshadowed = shown_->frame();

    QJLayerGroupNodeRender20::setShadowEnabled(true);
    const Vec4f shaded = kGreen * 0.7f;
    EXPECT_THAT(shown_->colorAt(kBehindRoom), IsColor(shaded));
    EXPECT_THAT(shown_->colorAt(kInPond), IsColor(kBlue));

    // Neither the lawn nor the pond shades itself or the slab.
    const Frame shadowed = shown_->frame();
    // The room's shadow is a thin strip, far below an eighth of the lawn. Self-shading would
    // spread the shaded colour over the lawn and break this limit.
    EXPECT_LT(shadowed.count(shaded), unshadowed.count(kGreen) / 8);
    EXPECT_GT(shadowed.count(kSlab), unshadowed.count(kSlab) * 98 / 100);
}

TEST_F(PolygonDrawing, APolygonBeyondTheSlabIsNotInShadow) {
    // The slab ends at x = 40 and y = 30, so most of this polygon lies outside it.
    polygons().addPolygonNodeByMapCoords({{28, 20}, {50, 20}, {50, 45}, {28, 45}});
    auto& terrace = dynamic_cast<QJPolygonNode&>(*polygons().getChildren().back());
    terrace.setColor(kBlue);
    const int area = shown_->frame().count(kBlue);
    QJLayerGroupNodeRender20::setShadowEnabled(true);
    EXPECT_EQ(shown_->frame().count(kBlue), area);
}

TEST_F(PolygonDrawing, TheMaskDarkensOneSideOfItsPolygons) {
    const Frame plain = shown_->frame();
    QJMaskPolygonLayer& window = *shown_->floor().getOrCreateMaskPolygonLayer();
    ASSERT_EQ(window.addMaskPolygonNodeByMapCoords({{2, 6}, {20, 10}, {14, 29}, {2, 29}}), 0);

    QJMaskNode mask;
    mask.setView(&shown_->view());
    mask.initRender();
    mask.setColor({0, 0, 0, 0.75f});
    mask.setSize(Vec2f(GLTestContext::kWidth, GLTestContext::kHeight) * 2);
    // The order matters: the scene first, then the mask polygons, then the mask on top of both.
    // The pixels are read as they stand, without another render of the view.
    const auto maskedFrame = [&] {
        shown_->view().render();
        window.draw(0);
        const ScopedDrawOnTop asOverlay;
        mask.draw(0);
        return shown_->read();
    };
    // No room is masked yet, so the two extra draws must change nothing.
    EXPECT_EQ(maskedFrame().differences(plain), 0);

    shown_->room("1-3").setMasked(true);
    // Black with an alpha of 0.75 leaves a quarter of the colour, hence 0.25 on the darkened side.
    // Lawn and room probes lie inside the mask polygon, the corridor probe outside.
    for (const auto& [mode, inside, outside] :
         {std::tuple(QJMaskMode::kOutside, 1.0f, 0.25f), std::tuple(QJMaskMode::kInside, 0.25f, 1.0f)}) {
        mask.setMaskMode(mode);
        const Frame frame = maskedFrame();
        EXPECT_THAT(frame.at(shown_->screenPoint(kOnLawn)), IsColor(kGreen * inside));
        EXPECT_THAT(frame.at(shown_->screenPoint(kInRoom, kRoof)), IsColor(kRed * inside));
        EXPECT_THAT(frame.at(shown_->screenPoint(kInCorridor)), IsColor(kSlab * outside));
    }
}

}  // namespace
