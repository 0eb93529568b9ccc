/*
 * Draws lines and two-coloured routes over a slab with one room and reads back single pixels or
 * counts of a colour. Map points go through placed() into the coordinates of the line layer,
 * addLine() or addRoute() makes the node, and styled() gives it a mode, a type and a width that
 * can be seen. The camera is orthographic with a rotation of 0, so a line along map x runs to the
 * right on screen and offsets in pixels can be added to a screen point. Node references end with
 * deleteAll().
 */
#include <cstdlib>
#include <cstring>
#include <utility>

#include <GLES2/gl2.h>

#include "features/lines/QJLineLayer.h"
#include "features/lines/QJTraceLineNode.h"
#include "scene/QJNodeCoordConversion.h"
#include "support/MapBuilder.h"
#include "support/ShownMap.h"

namespace {

using testing::Not;

constexpr float kHeight = 0.8f;
const Vec2d kUnderRoof(36, 26);

struct SlabWithARoom : MapBuilder {
    SlabWithARoom() {
        floor(1).extent(1, rectangle(0, 0, 40, 30));
        floor(1).room(1, rectangle(34, 24, 38, 28));
    }
};

/// A white triangle that points up, with a clear border.
void giveArrow(QJLineNode& line) {
    constexpr int kSize = 16;
    auto* pixels = static_cast<unsigned char*>(std::calloc(kSize * kSize, 4));
    // Row r gets r white pixels around the middle: row 2 fills columns 7 and 8, row 13 fills
    // columns 1 to 13. The rest stays at the zeros from calloc, which are transparent, so two rows
    // stay clear at the top and two at the bottom.
    for (int row = 2; row < kSize - 2; ++row) std::memset(pixels + (row * kSize + (kSize - row) / 2) * 4, 255, row * 4);
    line.setImageData(pixels, kSize, kSize, kWhite);
}

class LineDrawing : public testing::Test {
protected:
    LineDrawing() {
        shown_.view().setProjectionMode(ProjectionMode::kOrthographic);
        shown_.view().setRotate(0);
        shown_.frame();
    }

    std::vector<Vec3f> placed(const std::vector<Vec2d>& mapPoints) {
        std::vector<Vec3f> points;
        for (const Vec2d& point : mapPoints) points.emplace_back(Vec2f(point), kHeight);
        EXPECT_TRUE(QJConvertMapCoordsToLayerGroupNodeCoords(&shown_.floor(), points));
        return points;
    }

    /// Gives it a width of several pixels.
    static QJLineNode& styled(QJLineNode& line, QJLineMode mode, QJLineType type, const Vec4f& color) {
        const bool isOnScreen = mode == QJLineMode::kStrip && type == QJLineType::kOuterColor;
        line.setLineMode(mode);
        line.setLineType(type);
        // The unit of the width depends on the look. Pixel lines and outer-colour strips are sized
        // on screen and the others in the map, so one number for all would leave some too thin or
        // too wide to sample.
        line.setLineWidth(mode == QJLineMode::kPixel ? 3 : isOnScreen ? 40 : 1);
        line.setColor(color);
        if (type == QJLineType::kOuterColor) giveArrow(line);
        return line;
    }

    QJLineNode& addLine(const std::vector<Vec3f>& points, QJLineMode mode, QJLineType type, const Vec4f& color = kRed) {
        QJNode* line = layer_.getChild(layer_.addLineNodeBySceneCoords(points));
        return styled(dynamic_cast<QJLineNode&>(*line), mode, type, color);
    }

    /// Green ahead and blue behind.
    QJTraceLineNode& addRoute(const std::vector<Vec3f>& points, QJLineMode mode, QJLineType type) {
        auto& trace = dynamic_cast<QJTraceLineNode&>(*layer_.getChild(layer_.addTraceLineNodeBySceneCoords(points)));
        styled(*trace.getFrontLineNode(), mode, type, kGreen);
        styled(*trace.getBackLineNode(), mode, type, kBlue);
        return trace;
    }

    Vec2f onScreen(const Vec2d& point) const { return shown_.screenPoint(point, kHeight); }

    /// A point `along` pixels to the right of the map point.
    Vec4f colorRightOf(const Frame& frame, const Vec2d& point, float along, float across = 0) const {
        return frame.at(onScreen(point) + Vec2f(along, across));
    }

    const std::vector<Vec2d> kAcrossTheSlab{{5, 15}, {35, 15}};
    ShownMap shown_{SlabWithARoom(), 640, 480};
    QJLineLayer& layer_ = *shown_.scene().getOrCreateLineLayer();
};

TEST_F(LineDrawing, EveryModeAndTypeShows) {
    Frame before = shown_.frame();
    for (int mode = 0; mode <= 2; ++mode) {
        for (int type = 0; type <= 8; ++type) {
            // Modes stand 11 units apart and types 3 units apart, so the 27 lines do not overlap.
            // The last one ends at 32, 27.5, still on the slab and clear of the room that begins
            // at x 34.
            const Vec2d start(1 + mode * 11, 1.5 + type * 3);
            const auto points = placed({start, start + Vec2d(5, 0), start + Vec2d(9, 2)});
            giveArrow(addLine(points, QJLineMode{mode}, QJLineType{type}));
            const Frame after = shown_.frame();
            // The exchange hands out the previous frame and stores the new one, so each comparison
            // sees just the line added in this round.
            EXPECT_GT(after.differences(std::exchange(before, after)), 10) << "mode " << mode << ", type " << type;
        }
    }
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(LineDrawing, DashesFollowTheirPatternAndUnknownTypesAreSolid) {
    const std::pair<int, std::string> patterns[] = {
        {0, "################"}, {1, "#.......#......."},  {2, "###########..#.."}, {3, "##########..##.."},
        {4, "######..######.."}, {5, "########..#..#.."},  {6, "#########.#.#.#."}, {7, "################"},
        {9, "################"}, {-1, "################"},
    };
    constexpr float kZoom = 8;
    shown_.view().zoom(kZoom);
    const Vec2d start(19, 15);
    for (const QJLineMode mode : {QJLineMode::kPixel, QJLineMode::kStrip, QJLineMode::kTube}) {
        for (const auto& [type, pattern] : patterns) {
            // A strip of a type outside 0 to 8 has no mesh and draws nothing, whereas the other
            // two modes fall back to a solid line.
            if (mode == QJLineMode::kStrip && (type < 0 || type > 8)) continue;
            layer_.deleteAll();
            // A picture that cannot be found must not stop these types, unlike the outer-colour
            // type, which draws nothing without one.
            addLine(placed({start, {25, 15}}), mode, QJLineType{type}).setImageData("missing", kWhite);
            const Frame frame = shown_.frame();
            std::string drawn;
            for (int texel = 0; texel < 16; ++texel) {
                // At this zoom a texel of the pattern is 8 pixels long. The samples lie at 4, 12
                // and so on up to 124, in the middle of each texel and away from blended borders.
                const Vec4f color = colorRightOf(frame, start, (texel + 0.5f) * kZoom);
                drawn += Frame::isSameColor(color, kRed, 0.2f) ? '#' : '.';
            }
            EXPECT_EQ(drawn, pattern) << "mode " << static_cast<int>(mode) << ", type " << type;
        }
    }
}

TEST_F(LineDrawing, ALineWithoutAMeshOrWithoutItsPictureDrawsNothing) {
    const Frame empty = shown_.frame();
    const auto points = placed(kAcrossTheSlab);
    addLine(points, QJLineMode{3}, QJLineType::kSolid);
    addLine(points, QJLineMode::kStrip, QJLineType{9});
    addLine({points[0]}, QJLineMode::kTube, QJLineType::kSolid);
    addLine(points, QJLineMode::kStrip, QJLineType::kOuterColor).setImageData("missing", kWhite);
    EXPECT_EQ(shown_.frame().differences(empty), 0);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(LineDrawing, AnOuterColorStripKeepsItsWidthOnScreen) {
    QJLineNode& line = addLine(placed(kAcrossTheSlab), QJLineMode::kStrip, QJLineType::kOuterColor);
    line.setLineOuterColor(kBlue);
    line.setLineTexSperateRatio(1000);
    const Vec2d middle(20, 15);
    for (const float factor : {1.0f, 3.0f, 0.25f}) {
        shown_.view().zoom(factor);
        const Frame frame = shown_.frame();
        for (const float side : {-1, 1}) {
            EXPECT_THAT(colorRightOf(frame, middle, 0, side * 6.5f), IsColor(kRed));
            // On either side of the middle the line is red at 6.5 pixels, blue at 9 and over by
            // 11.5. The same distances must hold at each zoom, so the width may not scale with the
            // map.
            EXPECT_THAT(colorRightOf(frame, middle, 0, side * 9), IsColor(kBlue));
            EXPECT_THAT(colorRightOf(frame, middle, 0, side * 11.5f), Not(IsColor(kBlue)));
        }
        // One frame after the zoom is enough for the mesh to match the new scale.
        EXPECT_FALSE(line.isBuiltForOtherScale());
    }
}

TEST_F(LineDrawing, ARouteChangesColourAtItsAnchorAlsoInTheFrameOfAZoom) {
    const Vec2d anchor(21, 15);
    const std::pair<QJLineMode, QJLineType> looks[] = {{QJLineMode::kPixel, QJLineType::kSolid},
                                                       {QJLineMode::kTube, QJLineType::kSolid},
                                                       {QJLineMode::kStrip, QJLineType::kOuterColor}};
    for (const auto& [mode, type] : looks) {
        layer_.deleteAll();
        QJTraceLineNode& route = addRoute(placed(kAcrossTheSlab), mode, type);
        route.getFrontLineNode()->setLineTexSperateRatio(1000);
        route.getBackLineNode()->setLineTexSperateRatio(1000);
        EXPECT_EQ(shown_.frame().count(kBlue), 0);

        // The anchor lies between the two points of the route. No frame is drawn between moving it
        // and zooming, so the next frame has to take in both, with blue 2 pixels before the anchor
        // and green 2 pixels after it.
        route.updateAnchorPoint(1, Vec3d(anchor, 0));
        shown_.view().zoom(1.2f);
        const Frame frame = shown_.frame();
        EXPECT_THAT(colorRightOf(frame, anchor, -2), IsColor(kBlue));
        EXPECT_THAT(colorRightOf(frame, anchor, 2), IsColor(kGreen));

        route.atTraceEnd();
        EXPECT_EQ(shown_.frame().count(kGreen), 0);
    }
}

TEST_F(LineDrawing, PlainLinesComeFirstThenOuterColorLinesThenRoutes) {
    const auto points = placed(kAcrossTheSlab);
    QJTraceLineNode& route = addRoute(points, QJLineMode::kStrip, QJLineType::kSolid);
    QJLineNode& rimmed = addLine(points, QJLineMode::kStrip, QJLineType::kOuterColor, kBlue);
    QJLineNode& plain = addLine(points, QJLineMode::kStrip, QJLineType::kSolid, kRed);
    rimmed.setLineTexSperateRatio(1000);
    // Without the depth test the line drawn last wins. The lines were added in the reverse of the
    // expected order, so the result shows that the kind of line decides and not the order of
    // adding.
    for (QJLineNode* line : {route.getFrontLineNode(), &rimmed, &plain}) line->setDepthMode(QJLineDepthMode::kOnTop);

    EXPECT_THAT(shown_.colorAt({20, 15}), IsColor(kGreen));
    route.setVisible(false);
    EXPECT_THAT(shown_.colorAt({20, 15}), IsColor(kBlue));
    rimmed.setVisible(false);
    EXPECT_THAT(shown_.colorAt({20, 15}), IsColor(kRed));
}

TEST_F(LineDrawing, ARoofHidesALineUnlessItIsLiftedOrOnTop) {
    QJLineNode& line = addLine(placed({{30, 26}, {39, 26}}), QJLineMode::kStrip, QJLineType::kSolid);
    EXPECT_THAT(shown_.colorAt(kUnderRoof), Not(IsColor(kRed)));
    line.setLineOffset(9000);
    EXPECT_THAT(shown_.colorAt(kUnderRoof), IsColor(kRed));
    line.setLineOffset(0);
    line.setDepthMode(QJLineDepthMode::kOnTop);
    EXPECT_THAT(shown_.colorAt(kUnderRoof), IsColor(kRed));

    line.setDepthMode(QJLineDepthMode::kTested);
    // This line crosses the slab at y 15, far from the point that is tested. It turns the depth
    // test off between two tested lines, and if that state stayed, the red line after it would
    // shine through the roof.
    addLine(placed(kAcrossTheSlab), QJLineMode::kStrip, QJLineType::kSolid).setDepthMode(QJLineDepthMode::kOnTop);
    addLine(placed({{30, 26}, {39, 26}}), QJLineMode::kStrip, QJLineType::kSolid);
    EXPECT_THAT(shown_.colorAt(kUnderRoof), Not(IsColor(kRed))) << "the depth test is back for the next line";
}

TEST_F(LineDrawing, AConnectorFacesTheCameraWhicheverWayItRuns) {
    shown_.view().setIncline(static_cast<float>(toRadians(30)));
    const Vec3f foot = placed({{20, 15}}).front();
    const Vec3f top = foot + kAxisZ * 9000;
    for (const auto& points : {std::vector{foot, top}, std::vector{top, foot}}) {
        for (const QJLineType type : {QJLineType::kSolid, QJLineType::kOuterColor}) {
            layer_.deleteAll();
            addLine(points, QJLineMode::kStrip, type);
            shown_.view().setRotate(0);
            const int facing = shown_.frame().count(kRed);
            EXPECT_GT(facing, 300);
            shown_.view().setRotate(static_cast<float>(toRadians(45)));
            // A strip with a fixed direction would narrow to about 0.71 of its width when the
            // camera turns by 45 degrees. That loss of 29 percent is well beyond the eighth
            // allowed here.
            EXPECT_NEAR(shown_.frame().count(kRed), facing, facing / 8);
        }
    }
}

}  // namespace
