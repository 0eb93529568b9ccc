// A scene with every kind of node, each draw call of which is checked.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "DrawChecker.h"
#include "features/areas/QJModelNode.h"
#include "features/lines/QJLineLayer.h"
#include "features/lines/QJTraceLineNode.h"
#include "features/markers/QJLocationLayer.h"
#include "features/markers/QJLocationNode.h"
#include "features/markers/QJPointImageLayer.h"
#include "features/markers/QJPointImageNode.h"
#include "features/markers/QJPointTextLayer.h"
#include "features/markers/QJPointTextNode.h"
#include "features/models/QJDynamicModelLayer.h"
#include "features/models/QJDynamicModelNode.h"
#include "features/models/QJExternalModelNode.h"
#include "features/polygons/QJMaskNode.h"
#include "features/polygons/QJMaskPolygonLayer.h"
#include "features/polygons/QJPolygonMarkLayer.h"
#include "features/polygons/QJPolygonMarkNode.h"
#include "render/floor/QJLayerGroupNodeRender20.h"
#include "scene/layers/QJExtentLayer.h"
#include "support/MapBuilder.h"
#include "support/ModelFolder.h"
#include "support/ShownMap.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

constexpr int kPictureSize = 8;
constexpr unsigned kPictureBytes = 4 * kPictureSize * kPictureSize;

// The apply entry refers to the image theme by its id, 1. The picture is looked up beside the
// theme file, which is why the fixture registers icon.png under its full path.
constexpr char kTheme[] = R"({
    "poiimagetheme": [{"id": "1", "imagename": "icon.png", "height": "20"}],
    "floorpoiimageapply": [{"floorid": "0", "typeapply": [{"type": "0", "normalid": "1"}]}]})";

// Ids are joined as floor and node when a test looks them up: room 3 on floor 1 is "1-3". That
// room has a hole, so its outline is more than one ring.
struct FullMap : MapBuilder {
    FullMap() {
        FloorBuilder& first = floor(1);
        first.extent(1, rectangle(0, 0, 60, 40));
        first.room(2, rectangle(2, 2, 12, 12));
        first.room(3, rectangle(14, 2, 24, 12), {rectangle(17, 5, 21, 9)});
        first.polygon(4, rectangle(26, 2, 36, 12));
        first.label(5, {7, 7}, "Hall");
        first.polygonLabel(6, {31, 7}, "Lawn");
        first.facility(7, {45, 7});
        first.externalModel(8, {4, 16});
        first.externalModel(9, {18, 16});
    }
};

// A wrong index or node type throws, which fails the test at once instead of letting it go on with
// a bad pointer.
template <class Node>
Node& child(const QJNodeGroup& layer, int index) {
    return dynamic_cast<Node&>(*layer.getChildren().at(index));
}

// Builds the scene on one floor and draws it once before a test body starts. Tests then add,
// resize or remove markers and call draw, which passes every draw call to the checker and returns
// how many there were.
class FullScene : public testing::Test {
protected:
    FullScene() {
        // The host must know the pictures before the theme, compass and markers ask for them.
        for (const std::string& name : {models.files().path("icon.png"), std::string("dome"), std::string("pointer")}) {
            host.pictures[name] = {kPictureSize, kPictureSize};
        }
        EXPECT_TRUE(theme.initTheme(models.files().write("a.theme", kTheme).c_str(), nullptr));
        theme.adapt(&view);
        externalModel(shown.scene(), "1-8").setTheme(models.write("plain.gltf", ModelFolder::kStrip10));
        externalModel(shown.scene(), "1-9").setTheme(models.write("skinned.gltf", ModelFolder::kStrip20));
        // Nothing loads this file yet; addMarkers later asks for it by its bare name.
        models.write("walker.gltf", ModelFolder::kStrip20);
        // A highlighted and a masked room join the plain nodes, so that their ways of drawing are
        // checked too.
        shown.room("1-2").setHighlight(true);
        shown.room("1-3").setMasked(true);
        view.createCompass("pointer", "dome");
        view.createWaterMark("");
        view.addBackground(kPictureSize, kPictureSize, pixels.data(), kPictureBytes);
        window.addMaskPolygonNodeByMapCoords({{2, 6}, {20, 10}, {14, 29}});
        mask.setView(&view);
        mask.initRender();
        mask.setSize({50, 50});
        draw();
    }

    // The shadow switch is static and would otherwise carry over to the next test, even when this
    // one stops early.
    ~FullScene() override { QJLayerGroupNodeRender20::setShadowEnabled(false); }

    /// The picture keeps one name, because the view keeps each named picture for as long as it lives.
    void addMarkers(const std::string& text) {
        images.addPointImageNodeByMapCoord("pin", pixels.data(), kPictureSize, kPictureSize, {5, 35});
        images.addPointImageNodeByMapCoord("", pixels.data(), kPictureSize, kPictureSize, {15, 35});
        texts.addPointTextNodeByMapCoord(text.c_str(), {30, 35});
        locations.addLocationNode("dome", "pointer");
        child<QJPolygonMarkNode>(marks, marks.addPolygonMarkNodeByMapCoords(3.0f, {50, 33}, 12)).setLineWidth(2);
        child<QJDynamicModelNode>(walkers, walkers.addDynamicModelNode("walker.gltf"))
            .updatePositionByMapCoord(1, 0, {40, 16});
        // Three modes times four types make 12 calls, each adding a line and a route. As a route
        // consists of a front and a back line, lineNodes ends up with 12 * 3 = 36 entries.
        for (const QJLineMode mode : {QJLineMode::kPixel, QJLineMode::kStrip, QJLineMode::kTube}) {
            for (const QJLineType type :
                 {QJLineType::kSolid, QJLineType::kDashes, QJLineType::kImage, QJLineType::kOuterColor}) {
                addLines(mode, type);
            }
        }
    }

    /// A line and a route.
    void addLines(QJLineMode mode, QJLineType type) {
        auto& plain = child<QJLineNode>(lines, lines.addLineNodeByMapCoords(1, 0, {{5, 22}, {25, 22}, {30, 26}}));
        auto& route = child<QJTraceLineNode>(lines, lines.addTraceLineNodeByMapCoords(1, {{35, 22, 1}, {55, 26, 1}}));
        for (QJLineNode* line : {&plain, route.getFrontLineNode(), route.getBackLineNode()}) {
            lineNodes.push_back(line);
            line->setLineMode(mode);
            line->setLineType(type);
            line->setLineWidth(1);
            // Each line gets a buffer of its own, because setImageData takes it over and the test
            // never frees it. Sharing one buffer, or passing the vector's memory, would end in a
            // faulty free.
            auto* picture = static_cast<unsigned char*>(std::calloc(kPictureBytes, 1));
            line->setImageData(picture, kPictureSize, kPictureSize, kWhite);
        }
    }

    // Relies on the order in which addMarkers fills the layers, such as the image named "pin" at 0
    // and the unnamed one at 1, so it must run after addMarkers and before removeMarkers.
    void resizeMarkers() {
        child<QJPointImageNode>(images, 0).setWidth(50);
        // Half the height needs 4 * 8 * 4 = 128 bytes, which the 256 bytes of pixels cover.
        child<QJPointImageNode>(images, 1).changeImage(pixels.data(), kPictureSize, kPictureSize / 2, "");
        child<QJPointTextNode>(texts, 0).setFontSize(30);
        child<QJLocationNode>(locations, 0).setWidth(40);
        child<QJPolygonMarkNode>(marks, 0).setLineWidth(5);
        child<QJDynamicModelNode>(walkers, 0).updateScale(2);
        for (QJLineNode* line : lineNodes) line->setLineWidth(2);
    }

    void removeMarkers() {
        // The layers destroy the lines that these raw pointers refer to, so the list is emptied
        // first. The layers themselves stay, because the fixture holds references to them.
        lineNodes.clear();
        for (QJNodeGroup* layer : std::vector<QJNodeGroup*>{&images, &texts, &locations, &marks, &walkers, &lines}) {
            layer->deleteAll();
        }
    }

    /// Gives the number of draw calls.
    int draw() {
        checker.drawCount = 0;
        view.render();
        // The mask polygon layer and the mask node are drawn by explicit calls after the view's
        // own frame, and their draw calls count as well.
        window.draw(0);
        mask.draw(0);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return checker.drawCount;
    }

    // Declared first, so the checker sees the index buffers filled while the scene is built and
    // outlives everything that draws. The layer references below likewise depend on shown being
    // built before them.
    DrawChecker checker;
    ModelFolder models;
    FakeHost& host = models.host();
    QJThemeAdaptor theme;
    const std::vector<unsigned char> pixels = std::vector<unsigned char>(kPictureBytes, 200);
    ShownMap shown{FullMap()};
    QJView20& view = shown.view();
    QJMaskNode mask;
    QJMaskPolygonLayer& window = *shown.floor().getOrCreateMaskPolygonLayer();
    QJPointImageLayer& images = *shown.floor().getOrCreatePointImageLayer();
    QJPointTextLayer& texts = *shown.floor().getOrCreatePointTextLayer();
    QJPolygonMarkLayer& marks = *shown.floor().getOrCreatePolygonMarkLayer();
    QJLocationLayer& locations = *shown.scene().getOrCreateLocationLayer();
    QJDynamicModelLayer& walkers = *shown.scene().getOrCreateDynamicModelLayer();
    QJLineLayer& lines = *shown.scene().getOrCreateLineLayer();
    std::vector<QJLineNode*> lineNodes;
};

TEST_F(FullScene, EveryEnabledArrayCoversItsDraw) {
    addMarkers("Text");
    QJLayerGroupNodeRender20::setShadowEnabled(true);
    const int withShadows = draw();
    QJLayerGroupNodeRender20::setShadowEnabled(false);
    int drawCount = draw();
    EXPECT_LT(drawCount, withShadows);
    EXPECT_GT(shown.read().count(kRed), 0) << "The models";

    // Each layer in turn, the extent first, so that what follows it meets the arrays of another predecessor.
    for (const QJNodeGroup* owner : std::vector<QJNodeGroup*>{&shown.floor(), &shown.scene()}) {
        for (QJNode* layer : owner->getChildren()) {
            SCOPED_TRACE(layer->getType());
            layer->setVisible(false);
            // Hiding any layer must save at least one draw call. This also proves that each layer
            // really drew something, so none passes the array check by being empty.
            EXPECT_LT(draw(), drawCount);
            layer->setVisible(true);
        }
    }

    firstChild<QJExtentLayer>(shown.floor())->setVisible(false);
    // Counted anew, since the extent stays hidden from here on and the deletions below must be
    // compared with a scene that lacks it.
    drawCount = draw();
    QJNode* skinned = &externalModel(shown.scene(), "1-9");
    // The list collects all four pointers before the first deletion, so no index shifts. Each node
    // is detached through its own parent.
    for (QJNode* node : {images.getChild(1), locations.getChild(0), walkers.getChild(0), skinned}) {
        dynamic_cast<QJNodeGroup&>(*node->getParent()).deleteNode(node);
        // The exchange returns the old count and stores the new one: with 90 before and 88 now,
        // the next deletion has to get below 88.
        const int before = std::exchange(drawCount, draw());
        EXPECT_LT(drawCount, before);
    }
}

TEST_F(FullScene, GLObjectsStayLevelWhileMarkersComeAndGo) {
    const auto objectsLeftBy = [&](int round) {
        // The text and the viewport width differ in each round, so anything cached per text or per
        // size would pile up and show in the count.
        addMarkers("Text " + std::to_string(round));
        draw();
        resizeMarkers();
        view.setViewPort(0, 0, GLTestContext::kWidth - static_cast<float>(round), GLTestContext::kHeight);
        draw();
        const int withMarkers = GLTestContext::liveObjectCount();
        removeMarkers();
        // Objects of deleted nodes may wait for the next frame to be released, so one is drawn
        // before counting.
        draw();
        const int left = GLTestContext::liveObjectCount();
        EXPECT_LT(left, withMarkers);
        return left;
    };
    // The first round compiles the programs, which stay.
    const int level = objectsLeftBy(0);
    for (int round = 1; round <= 10; ++round) EXPECT_EQ(objectsLeftBy(round), level) << "in round " << round;
}

}  // namespace
