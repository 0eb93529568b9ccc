/*
 * Runs plain lines and trace lines through a loaded scene with two floors, from adding them to a
 * layer up to moving the anchor of a trace. A layer's add calls return a child index, through
 * which the fixture fetches the node. Setters only record values: lazzyInit makes the first mesh,
 * and a later change shows after updateVerticesForKeepScale. A trace consists of a front and a
 * back line that must agree on one V, and the tests turn that V back into a distance in scene
 * units.
 */
#include <cstdlib>

#include "database/data/QJLayer.h"
#include "database/data/QJLine.h"
#include "features/lines/QJLineLayer.h"
#include "features/lines/QJTraceLineNode.h"
#include "scene/QJNodeCoordConversion.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

using Points = std::vector<Vec3f>;
using testing::ElementsAre;
using testing::FloatNear;

// The scene below has floors 1 and 2 only, so a conversion for this one must fail.
constexpr int kUnknownFloor = 9;
const Vec4f kNoTint(1, 1, 1, 1);

std::unique_ptr<QJSceneNode> twoFloors() {
    MapBuilder map;
    for (const int floor : {1, 2}) map.floor(floor).extent(1, rectangle(0, 0, 40, 30));
    return loadScene(map);
}

// The size is read before the new point is appended, so heights {0, 5} give x = 0 and x = 1000.
Points atHeights(const std::vector<float>& heights) {
    Points points;
    for (const float z : heights) points.emplace_back(points.size() * 1000.0f, 0, z);
    return points;
}

class LineNodes : public testing::Test {
protected:
    // The cast to a reference throws on a node of another type, so a wrong child stops the test
    // instead of being used.
    QJLineNode& lineAt(int index) { return dynamic_cast<QJLineNode&>(*layer_.getChild(index)); }
    QJTraceLineNode& traceAt(int index) { return dynamic_cast<QJTraceLineNode&>(*layer_.getChild(index)); }
    QJLineNode& addLine(const Points& points) { return lineAt(layer_.addLineNodeBySceneCoords(points)); }

    /// Both halves are built, with sharp corners.
    QJTraceLineNode& addRoute(const Points& points, QJLineMode mode, QJLineType type) {
        QJTraceLineNode& trace = traceAt(layer_.addTraceLineNodeBySceneCoords(points));
        for (QJLineNode* half : {trace.getFrontLineNode(), trace.getBackLineNode()}) {
            // Rounded corners would shorten the route, and the walked distances would no longer be
            // the plain sums of its segments.
            half->setLineSmoothType(QJLineSmooth::kNone);
            half->setLineMode(mode);
            half->setLineType(type);
            half->setLineWidth(2);
            // Comes after the setters, because they do not rebuild a mesh that exists.
            half->lazzyInit();
        }
        return trace;
    }

    /// In scene units.
    static float walked(const QJTraceLineNode& trace) {
        const QJLineNode& front = *trace.getFrontLineNode();
        EXPECT_EQ(front.getCurrentTraceTexCoordV(), trace.getBackLineNode()->getCurrentTraceTexCoordV());
        // V per unit depends on mode, type and width. Dividing by it gives a distance that can be
        // compared across them.
        return front.getCurrentTraceTexCoordV() / front.getMesh().vPerUnit;
    }

    // The conversion writes into its argument, which is a copy here, so the caller's map point
    // stays as it was.
    Vec3f onFloor(int floor, Vec3f mapPoint) {
        EXPECT_TRUE(QJConvertMapCoordToLayerGroupNodeCoord(view_.findFloor(floor), mapPoint));
        return mapPoint;
    }

    // Declared before the two references, since members are initialised in this order and both
    // reach into the view's scene.
    HeadlessView view_{twoFloors()};
    QJSceneNode& scene_ = *view_.getSceneNode();
    QJLineLayer& layer_ = *scene_.getOrCreateLineLayer();
};

// layer_ dangles after deleteNode, so the last check asks the scene again. It must get a new,
// empty layer and not a remembered pointer.
TEST_F(LineNodes, TheLayerIsTheScenesFirstChildUntilItIsDeleted) {
    EXPECT_EQ(scene_.getOrCreateLineLayer(), &layer_);
    EXPECT_EQ(scene_.getChild(0), &layer_);
    addLine(atHeights({0, 0}));
    scene_.deleteNode(&layer_);
    EXPECT_EQ(scene_.getOrCreateLineLayer()->getChildrenNumber(), 0);
}

// Pieces are pairs of first and last index, both included, and neighbours share their boundary
// point so that no gap opens. Heights 0, 0, 5, 5, 5 give a flat piece 0-1, a rise 1-2 and a flat
// piece 2-4. In 0, 5, 10 the middle point is a flat run of its own, hence the piece {1, 1} between
// two rises.
TEST_F(LineNodes, APolylineIsSplitWhereItsHeightChanges) {
    using Pieces = std::vector<std::pair<int, int>>;
    const std::pair<std::vector<float>, Pieces> cases[] = {
        {{}, {}},
        {{5}, {{0, 0}}},
        {{5, 5, 5}, {{0, 2}}},
        {{0, 0, 5, 5, 5}, {{0, 1}, {1, 2}, {2, 4}}},
        {{0, 5, 10}, {{0, 1}, {1, 1}, {1, 2}}},
    };
    for (const auto& [heights, pieces] : cases) {
        // Starts each case from nothing, so that the size of the group data can be compared with
        // this case's lines. The traces are added as well and must not show up in that count.
        layer_.deleteAll();
        const Points points = atHeights(heights);
        const std::vector<int> lines = layer_.addMultilyLineNodeBySceneCoords(points);
        const std::vector<int> traces = layer_.addMultilyTraceLineNodeBySceneCoords(points);
        ASSERT_EQ(lines.size(), pieces.size());
        ASSERT_EQ(traces.size(), pieces.size());
        EXPECT_EQ(layer_.getLineGroupData()->getDatas().size(), lines.size());

        for (size_t k = 0; k < pieces.size(); ++k) {
            const auto [first, last] = pieces[k];
            Points expected(points.begin() + first, points.begin() + last + 1);
            // The layer lifts what it is given by one unit in z.
            for (Vec3f& point : expected) point.z() += 1;
            const QJLineNode& half = *traceAt(traces[k]).getBackLineNode();
            EXPECT_EQ(lineAt(lines[k]).getLineData()->points, expected);
            EXPECT_EQ(half.getLineData()->points, expected);
            // Only plain lines are marked as cross lines when their ends differ in height. The
            // halves of a trace keep the flag off.
            EXPECT_EQ(lineAt(lines[k]).getIsCrossLine(), heights[first] != heights[last]);
            EXPECT_FALSE(half.getIsCrossLine());
        }
    }
}

TEST_F(LineNodes, MapPointsLandOnTheirFloorOrNowhere) {
    EXPECT_EQ(layer_.addLineNodeByMapCoords(kUnknownFloor, 0, {{1, 2}}), QJLineLayer::kNotAdded);
    EXPECT_EQ(layer_.addTraceLineNodeByMapCoords(kUnknownFloor, {{1, 2, 3}}), QJLineLayer::kNotAdded);
    EXPECT_EQ(layer_.addLineNodeByMapCoords(2, 0, {}), QJLineLayer::kNotAdded);
    EXPECT_EQ(layer_.addTraceLineNodeByMapCoords(2, {}), QJLineLayer::kNotAdded);

    // Index 0 also shows that the four refused calls left no child behind.
    ASSERT_EQ(layer_.addLineNodeByMapCoords(2, 0, {{1, 2}}), 0);
    ASSERT_EQ(layer_.addTraceLineNodeByMapCoords(2, {{1, 2, 3}}), 1);
    const QJLineNode& half = *traceAt(1).getFrontLineNode();
    EXPECT_THAT(lineAt(0).getLineData()->points, ElementsAre(onFloor(2, {1, 2, 0}) + kAxisZ));
    EXPECT_THAT(half.getLineData()->points, ElementsAre(onFloor(2, {1, 2, 3}) + kAxisZ));

    // The new offset reaches the plain line and passes over the halves of the trace.
    layer_.refurbishPosition(7);
    EXPECT_EQ(lineAt(0).getLineOffset(), 7);
    EXPECT_EQ(half.getLineOffset(), 0);
}

// A width of 4 puts the first vertex 2000 from the axis, so one unit of width is 1000 scene units
// here. The ratio of 3 is set after the width and the first build does not use it: its curve
// starts 1000 before the corner at 9000. After the next setLineWidth and a rebuild it starts 3000
// before, at 6000.
TEST_F(LineNodes, TheWidthFollowsTheModeAndPutsTheSmoothRatioIntoForce) {
    QJLineNode& line = addLine({{0, 0, 0}, {9000, 0, 0}, {9000, 9000, 0}});
    line.setLineWidth(4);
    line.setLineMode(QJLineMode::kStrip);
    line.setSmoothRatio(3);
    line.lazzyInit();
    EXPECT_EQ(line.getLineWidth(), 4);
    EXPECT_EQ(line.getMesh().vertices[0], Vec3f(0, -2000, 1));
    EXPECT_EQ(line.getSmoothVertices()[1].x(), 8000);

    line.setLineWidth(2);
    line.lazzyInit();
    EXPECT_EQ(line.getMesh().vertices[0].y(), -2000) << "no setter rebuilds";
    line.updateVerticesForKeepScale();
    EXPECT_EQ(line.getMesh().vertices[0].y(), -1000);
    EXPECT_EQ(line.getSmoothVertices()[1].x(), 6000);
}

TEST_F(LineNodes, SmoothingGivesHeadingsAndTheSimplifiedCount) {
    QJLineNode& square = addLine({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {1, 0, 0}});
    QJLineNode& lone = addLine({{5, 5, 0}});
    lone.setIsCrossLine(true);
    for (QJLineNode* line : {&square, &lone}) {
        line->setLineSmoothType(QJLineSmooth::kNone);
        line->lazzyInit();
    }
    // Headings count counter-clockwise from +y, which makes +x 270. A point takes the heading of
    // the segment that leaves it, and the last point repeats the one before.
    EXPECT_THAT(square.getSmoothAngles(), testing::Pointwise(FloatNear(0.01f), {0, 0, 270, 180, 180}));
    // (0, 1) lies on the straight run from (0, 0) to (0, 2) and is not counted.
    EXPECT_EQ(square.getLineData()->pointCount, 4);
    // A single point has no segment to take a heading from and gets 90. Its cross line flag is
    // dropped for the same lack of a second end.
    EXPECT_THAT(lone.getSmoothAngles(), ElementsAre(FloatNear(90, 0.01f)));
    EXPECT_FALSE(lone.getIsCrossLine());
}

TEST_F(LineNodes, ThePicturesProportionsSetHowOftenItRepeats) {
    FakeHost host;
    host.pictures = {{"wide", {50, 20}}, {"tall", {16, 64}}};
    // The expected repeats are those over a line of 1000 units. The 50 by 20 picture gives 2 and
    // not its plain quotient 2.5, and a picture that cannot be found counts as square.
    const std::pair<const char*, float> cases[] = {{"wide", 2}, {"tall", 0.25f}, {"missing", 1}};
    QJLineNode& line = addLine(atHeights({0, 0}));
    line.setLineMode(QJLineMode::kStrip);
    line.setLineType(QJLineType::kImage);
    for (const auto& [name, repeats] : cases) {
        line.setImageData(name, kNoTint);
        // No lazzyInit comes before this, so the first round also shows that this call can make
        // the first mesh.
        line.updateVerticesForKeepScale();
        EXPECT_FLOAT_EQ(line.getMesh().pointVs.back(), repeats) << name;
    }
    // A height of zero makes the picture unusable, whatever the buffer holds.
    line.setImageData(static_cast<unsigned char*>(std::malloc(4)), 1, 0, kNoTint);
    EXPECT_EQ(line.getImage(), nullptr);
}

TEST_F(LineNodes, TheAnchorsVIsTheDistanceWalked) {
    // The repeated corner adds a segment of length zero, which must not disturb the projection.
    // The whole route is 8000 + 6000 = 14000 long.
    const Points route{{0, 0, 0}, {8000, 0, 0}, {8000, 0, 0}, {8000, 6000, 0}};
    // The order matters: the NAN row expects the 12000 left by the row before it. (7000, 4000)
    // projects to (8000, 4000), so 8000 + 4000 are walked, and positions beyond either end are
    // held at 0 and 14000.
    const std::pair<Vec3f, float> positions[] = {
        {{1500, 300, 0}, 1500}, {{9000, -900, 0}, 8000}, {{7000, 4000, 500}, 12000},
        {{NAN, 0, 0}, 12000},   {{-5000, 0, 0}, 0},      {{8000, 99000, 0}, 14000},
    };
    for (const QJLineMode mode : {QJLineMode::kPixel, QJLineMode::kStrip, QJLineMode::kTube}) {
        for (const QJLineType type : {QJLineType::kSolid, QJLineType::kImage, QJLineType::kOuterColor}) {
            QJTraceLineNode& trace = addRoute(route, mode, type);
            EXPECT_EQ(walked(trace), 0);
            for (const auto& [position, distance] : positions) {
                trace.updateAnchorPoint(position);
                EXPECT_NEAR(walked(trace), distance, 0.1);
            }
        }
    }
}

// Both routes are 12000 long, 4000 + 3000 + 5000 and 11000 + 500 + 500. The loop ends where it
// starts and the U-turn ends 500 away from its first leg, so a search for the nearest segment
// could pick the wrong one. The ends have to be set directly.
TEST_F(LineNodes, TheEndsHoldOnALoopAndAUTurnAndThroughARebuild) {
    const Points loop{{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 0, 0}};
    const Points uTurn{{0, 0, 0}, {11000, 0, 0}, {11000, 500, 0}, {10500, 500, 0}};
    for (const Points& route : {loop, uTurn}) {
        QJTraceLineNode& trace = addRoute(route, QJLineMode::kStrip, QJLineType::kOuterColor);
        trace.atTraceEnd();
        EXPECT_NEAR(walked(trace), 12000, 0.1);

        // Zooming makes the built meshes stale but does not rebuild them. The rebuild has to keep
        // the distance walked even if V per unit changes with the scale.
        view_.zoom(2);
        for (QJLineNode* half : {trace.getFrontLineNode(), trace.getBackLineNode()}) {
            EXPECT_TRUE(half->isBuiltForOtherScale());
            half->updateVerticesForKeepScale();
            EXPECT_FALSE(half->isBuiltForOtherScale());
        }
        EXPECT_NEAR(walked(trace), 12000, 0.1);
        trace.atTraceBegin();
        EXPECT_EQ(walked(trace), 0);
    }
}

TEST_F(LineNodes, TheAnchorIgnoresUnknownFloorsAndCallsBeforeTheFirstBuild) {
    const Points route{onFloor(2, {0, 0, 0}), onFloor(2, {10, 0, 0})};
    QJTraceLineNode& trace = addRoute(route, QJLineMode::kStrip, QJLineType::kSolid);
    QJTraceLineNode& unbuilt = traceAt(layer_.addTraceLineNodeBySceneCoords(route));

    // Map units are 1000 scene units here, so 4 along the route means 4000 walked. The layer's
    // call also converts the caller's point in place.
    Vec3f point(4, 1, 0);
    layer_.updateAnchorPoint(2, point);
    EXPECT_EQ(point, onFloor(2, {4, 1, 0}));
    EXPECT_NEAR(walked(trace), 4000, 0.1);
    // The point holds scene coordinates after the first call, so it is given map coordinates again
    // before it is used with the unknown floor.
    layer_.updateAnchorPoint(kUnknownFloor, point = {1, 1, 0});
    trace.updateAnchorPoint(kUnknownFloor, point);
    EXPECT_NEAR(walked(trace), 4000, 0.1);
    trace.updateAnchorPoint(2, {7, 0, 0});
    EXPECT_NEAR(walked(trace), 7000, 0.1);

    // There is no mesh yet to take an end from, so the call has no effect and the later build
    // starts at 0.
    unbuilt.atTraceEnd();
    unbuilt.getFrontLineNode()->lazzyInit();
    EXPECT_EQ(walked(unbuilt), 0);
}

}  // namespace
