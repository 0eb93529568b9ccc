/*
 * Renders small glTF models on a one-floor map and checks the colours at chosen map points. Most
 * tests edit the text of a strip model by search and replace, write it to a model folder, hand the
 * resulting theme to an external model node and sample the picture. The fixture ties the map view,
 * the folder and a fake clock together: a view has to be opened before a model can be fetched, and
 * the clock has to be set before the first draw, because animations count from there. The ground
 * colour taken at opening stands for nothing drawn.
 */
#include <filesystem>
#include <optional>

#include "features/models/QJDynamicModelLayer.h"
#include "features/models/QJDynamicModelNode.h"
#include "features/models/QJExternalModelNode.h"
#include "gltf/ModelFiles.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/FakeClock.h"
#include "support/MapBuilder.h"
#include "support/ModelFolder.h"
#include "support/ShownMap.h"

namespace {

using Changes = std::vector<std::pair<std::string, std::string>>;

/// Of the strips, above the floor.
constexpr float kHeight = 1;

class GltfDrawing : public testing::Test {
protected:
    // A texture name keeps its first picture, so one left over from an earlier test could colour
    // the models of this one.
    GltfDrawing() { gltf10::ImageData::clearAllImage(); }

    /// Starts over with a new view of external models that have no look yet: the first at the origin, the others 3
    /// further south each.
    void open(int count = 1) {
        MapBuilder map;
        map.floor(1).extent(1000, rectangle(-12, -12, 12, 12));
        // Numbers start at 1, so model n stands at y = -3 * (n - 1); model 4 is at y = -9.
        for (int i = 0; i < count; ++i) map.floor(1).externalModel(i + 1, {0, -3.0 * i});
        shown.emplace(map);
        ground = shown->colorAt({-5, 5});
    }

    // The key joins the floor, here 1, and the id given in open(). The reference is good until the
    // next open(), which replaces the map.
    QJExternalModelNode& model(int number = 1) { return externalModel(shown->scene(), "1-" + std::to_string(number)); }

    // Applies the changes in order, each to the result of the one before. The counter gives each
    // call its own file, so models share a theme only when they are handed the same returned
    // pointer.
    QJTheme* themeOf(std::string text, const Changes& changes = {}) {
        for (const auto& [from, to] : changes) text = replaced(text, from, to);
        return folder.write(std::to_string(++filesWritten) + ".gltf", text);
    }

    /// Starts over with one model, which must load.
    void show(const char* text, const Changes& changes = {}) {
        open();
        model().setTheme(themeOf(text, changes));
        // Holds for the damaged models below as well: they load, and it is the drawing that leaves
        // out the bad parts.
        EXPECT_NE(model().getGLTFModelData(), nullptr);
    }

    Vec4f colorAt(double x, double y) { return shown->colorAt({x, y}, kHeight); }

    FakeClock clock;
    ModelFolder folder;
    std::optional<ShownMap> shown;
    Vec4f ground;
    int filesWritten = 0;
};

// Cuts the mesh node loose from its skin, so the animated joint no longer bends the strip, which
// then moves only if its own node does.
const std::pair<std::string, std::string> kUnskinned = {R"(, "skin": 0)", ""};

TEST_F(GltfDrawing, EachPlacementIsDrawnHiddenAndHighlightedByItself) {
    open(4);
    QJTheme* strip10 = themeOf(ModelFolder::kStrip10);
    model(1).setTheme(themeOf(ModelFolder::kStrip20, {{"red.ppm", "green.ppm"}}));
    model(2).setTheme(strip10);
    model(3).setTheme(strip10);
    EXPECT_THAT(colorAt(6, -9), IsColor(ground));
    model(4).setTheme(strip10);

    for (const int number : {1, 2}) {
        // Only the version 1 strip takes the tint: halfway between red and blue is (0.5, 0, 0.5),
        // while the version 2 strip stays green.
        model(number).setHighlight(true);
        model(number).setHighlightColor({0, 0, 1, 0.5f});
    }
    model(3).setVisible(false);
    EXPECT_THAT(colorAt(6, 0), IsColor(kGreen));
    EXPECT_THAT(colorAt(6, -3), IsColor(Vec4f(0.5f, 0, 0.5f, 1)));
    EXPECT_THAT(colorAt(6, -6), IsColor(ground));
    EXPECT_THAT(colorAt(6, -9), IsColor(kRed));

    dynamic_cast<QJNodeGroup&>(*model(4).getParent()).deleteNode(&model(4));
    EXPECT_THAT(colorAt(6, -9), IsColor(ground));
}

TEST_F(GltfDrawing, AHundredPlacementsUploadTheModelOnce) {
    open(100);
    QJTheme* theme = themeOf(ModelFolder::kStrip20);
    model(1).setTheme(theme);
    // The upload has to happen before the count is read, or the first model's own objects would
    // look like growth later.
    shown->frame();
    const int objectsForOne = GLTestContext::liveObjectCount();

    for (int number = 2; number <= 100; ++number) model(number).setTheme(theme);
    EXPECT_THAT(colorAt(6, -9), IsColor(kRed));
    EXPECT_EQ(GLTestContext::liveObjectCount(), objectsForOne);
}

// Models 1 and 2 share a texture name through the common version 1 text, models 3 and 4 through
// the name added here. The order of the setTheme calls decides: model 2 asks for green but shows
// the red of model 1, and model 4 asks for red but shows the green of model 3.
TEST_F(GltfDrawing, TexturesOfOneNameShowTheFirstPicture) {
    const std::pair<std::string, std::string> green = {"red.ppm", "green.ppm"};
    const std::pair<std::string, std::string> named = {R"({"source": 0})", R"({"source": 0, "name": "skin"})"};
    open(4);
    model(1).setTheme(themeOf(ModelFolder::kStrip10));
    model(2).setTheme(themeOf(ModelFolder::kStrip10, {green}));
    model(3).setTheme(themeOf(ModelFolder::kStrip20, {named, green}));
    model(4).setTheme(themeOf(ModelFolder::kStrip20, {named}));
    EXPECT_THAT(colorAt(6, -3), IsColor(kRed));
    EXPECT_THAT(colorAt(6, -9), IsColor(kGreen));
}

TEST_F(GltfDrawing, DynamicModelsMoveAndLeaveNothingBehind) {
    folder.write("strip.gltf", ModelFolder::kStrip20);
    open();
    QJDynamicModelLayer* layer = shown->scene().getOrCreateDynamicModelLayer();
    shown->frame();
    // Taken with the empty layer already present and drawn, so that neither it nor the map counts
    // as a leftover.
    const int objectsWithoutModels = GLTestContext::liveObjectCount();

    layer->addDynamicModelNode("missing.gltf");
    auto& node = dynamic_cast<QJDynamicModelNode&>(*layer->getChild(layer->addDynamicModelNode("strip.gltf")));
    node.updatePositionByMapCoord(1, 0, MapBuilder().at(-5, 0));
    node.updateRotate(90);
    // The quarter turn swings the strip from the x axis to the y axis, so the point 7 along it
    // lands at (-5, 0 + 7).
    EXPECT_THAT(shown->colorAt({-5, 7}, kHeight + 0.8f), IsColor(kRed));

    layer->deleteAll();
    EXPECT_THAT(colorAt(-5, 7), IsColor(ground));
    EXPECT_EQ(GLTestContext::liveObjectCount(), objectsWithoutModels);
}

// The rig's translation puts the elbow, which is 4 along the strip, at x = 4 - 4 = 0 and, since z
// in the model runs against y on the map, at y = -2. The outer end therefore circles around (0,
// -2) and is sampled 3.5 from there.
TEST_F(GltfDrawing, ASkinFollowsItsJointsAndThePlainNodesAboveThem) {
    clock.set(100);
    show(ModelFolder::kStrip20, {{R"("name": "rig")", R"("translation": [-4, 0, 2])"}});
    const auto tipAt = [&](double degrees) {
        return colorAt(3.5 * std::cos(toRadians(degrees)), 3.5 * std::sin(toRadians(degrees)) - 2);
    };
    // The animation starts at the first draw, and over again after two seconds.
    for (const auto& [seconds, degrees] : {std::pair(100.0, 0.0), {101.0, 45.0}, {101.99, 90.0}, {102.01, 0.0}}) {
        clock.set(seconds);
        // The joint turns 90 degrees in two seconds: 45 after one, nearly 90 after 1.99, and 2.01
        // wraps to 0.01, nearly 0 again. The other two angles must show the ground, so no copy is
        // left at rest.
        for (const double angle : {0, 45, 90}) EXPECT_THAT(tipAt(angle), IsColor(angle == degrees ? kRed : ground));
    }
}

TEST_F(GltfDrawing, WithoutASkinTheNodesMoveUnlessTheyHaveAMatrix) {
    Changes slides = {
        kUnskinned, {R"("output": 7)", R"("output": 8)"}, {R"(3, "path": "rotation")", R"(0, "path": "translation")"}};
    // In the first round the animated translation carries the strip to y = 4 after a second. The
    // matrix added at the end of that round makes the node ignore the animation in the second,
    // where the matrix's own z of 6 puts the strip at y = -6.
    for (const double yAfterASecond : {4, -6}) {
        clock.set(0);
        show(ModelFolder::kStrip20, slides);
        shown->frame();
        clock.set(1);
        EXPECT_THAT(colorAt(6, yAfterASecond), IsColor(kRed));
        slides.emplace_back(R"({"mesh": 0)", R"({"mesh": 0, "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,6,1])");
    }
}

// With roots 0 and 1, root 0 has a mesh, so the meshless rig is skipped with all below it and only
// the strip at y = 0 shows. With the rig as the sole root its child is drawn, at the child's own z
// of 5 and so at y = -5; adding the rig's -5 would have put it back at y = 0.
TEST_F(GltfDrawing, NodesAreDrawnByTheirOwnTransformsAndMeshlessRootsOnlyWhenAllAre) {
    const std::pair<std::string, std::string> movedRig = {R"("name": "rig")", R"("translation": [0, 0, -5])"};
    const std::pair<std::string, std::string> meshBelowRig = {R"("name": "root")",
                                                              R"("mesh": 0, "translation": [0, 0, 5])"};
    show(ModelFolder::kStrip20, {kUnskinned, movedRig, meshBelowRig});
    EXPECT_THAT(colorAt(6, 0), IsColor(kRed));
    EXPECT_THAT(colorAt(6, -5), IsColor(ground));

    show(ModelFolder::kStrip20, {kUnskinned, movedRig, meshBelowRig, {"[0, 1]", "[1]"}});
    EXPECT_THAT(colorAt(6, 0), IsColor(ground));
    EXPECT_THAT(colorAt(6, -5), IsColor(kRed));
}

// The program is shared: a material shows nothing of the one drawn before.
TEST_F(GltfDrawing, AVersion1MaterialWithoutATextureOrEmissionIsBlack) {
    open(3);
    model(1).setTheme(themeOf(ModelFolder::kStrip10, {{"[0, 0, 0, 1]", "[0, 0, 1, 1]"}}));
    model(2).setTheme(themeOf(ModelFolder::kStrip10, {{R"("diffuse": "coat")", R"("diffuse": [0, 1, 0, 1])"},
                                                      {"35678", "35666"},
                                                      {"[0, 0, 0, 1]", "[0, 0, 1, 1]"}}));
    // Neither value is given, so any red or blue here would have leaked from the models drawn
    // before.
    model(3).setTheme(themeOf(ModelFolder::kStrip10, {{R"("diffuse": "coat", "emission": [0, 0, 0, 1])", ""}}));
    shown->frame();
    EXPECT_THAT(colorAt(6, 0), IsColor(Vec4f(1, 0, 1, 1)));
    EXPECT_THAT(colorAt(6, -3), IsColor(kBlue)) << "its emission alone";
    EXPECT_THAT(colorAt(6, -6), IsColor(kBlack));
}

// One row of the tables below: edits to a sound strip and the colour they must lead to.
struct OddModel {
    const char* what;
    Changes changes;
    /// Of the strip's outer end; nothing where the ground shows.
    std::optional<Vec4f> color;
};

// Unknown or ill-typed values are passed over and leave the strip red, a texture that cannot be
// resolved gives black, and a part whose geometry, material or technique does not hold up is not
// drawn. Sizes are checked to the byte: a view cut from 192 to 188 is 4 bytes short of its
// accessor, and an attribute cut from 6 to 5 vertices no longer covers the highest index.
TEST_F(GltfDrawing, OddAndBrokenModelsOfVersion1DrawWhatIsSound) {
    const OddModel cases[] = {
        {"emission", {{"[0, 0, 0, 1]", "[0, 0, 1, 1]"}}, Vec4f(1, 0, 1, 1)},
        {"short value", {{"[0, 0, 0, 1]", "[0, 1]"}}, kRed},
        {"value of the wrong type", {{"35666", "5126"}}, kRed},
        {"vector for a matrix", {{"u_emission", "u_projectionMatrix"}}, kRed},
        {"unknown uniform", {{"u_emission", "u_glow"}, {"[0, 0, 0, 1]", "[0, 0, 1, 1]"}}, kRed},
        {"unknown attribute", {{"a_texcoord0", "a_uv"}}, kRed},
        {"mipmap filter", {{R"("minFilter": 9729)", R"("minFilter": 9987)"}}, kRed},
        {"unknown filter and wrap", {{"9729", "1"}, {"9729", "2"}, {"10497", "3"}}, kRed},
        {"false format", {{R"("source")", R"("target": 34067, "format": 6406, "type": 5126, "source")"}}, kRed},
        {"no such sampler", {{R"("sampler": "smooth")", R"("sampler": "x")"}}, kBlack},
        {"no such image", {{R"("source": "picture")", R"("source": "x")"}}, kBlack},
        {"no such material", {{R"("material": "paint")", R"("material": "x")"}}, {}},
        {"no such technique", {{R"("technique": "lit")", R"("technique": "x")"}}, {}},
        {"no such accessor", {{R"("NORMAL": "up")", R"("NORMAL": "x")"}}, {}},
        {"no positions", {{"a_position", "a_place"}}, {}},
        {"view without a target", {{R"(, "target": 34962)", ""}}, {}},
        {"view past its buffer", {{R"("byteLength": 192)", R"("byteLength": 1920000)"}}, {}},
        {"accessor past its view", {{R"("byteLength": 192)", R"("byteLength": 188)"}}, {}},
        {"index past the vertices", {{R"(6, "type": "VEC2")", R"(5, "type": "VEC2")"}}, {}},
        {"signed indices", {{"5123", "5122"}}, {}},
    };
    for (const auto& [what, changes, color] : cases) {
        SCOPED_TRACE(what);
        show(ModelFolder::kStrip10, changes);
        EXPECT_THAT(colorAt(7, 0), IsColor(color.value_or(ground)));
    }
}

// Ground has two meanings here. The sound, skinned strip has bent by 45 degrees and bares the
// sampled point, so red in a skinned case shows that the strip was not bent. Cases that expect a
// part to be refused remove the skin first, because an unskinned strip would otherwise stay red
// there. An unusable texture gives white, not black as in version 1.
TEST_F(GltfDrawing, OddAndBrokenModelsOfVersion2DrawWhatIsSound) {
    // Drawn a second into the animation: the outer end is where it started only if the skin or the channel is left out.
    const OddModel cases[] = {
        {"sound", {}, {}},
        {"no material, drawn first", {kUnskinned, {R"("material": 0, )", ""}}, kWhite},
        {"colour factor",
         {kUnskinned, {R"("baseColorTexture": {"index": 0})", R"("baseColorFactor": [0, 0, 1, 1])"}},
         kBlue},
        {"several textures",
         {kUnskinned,
          {R"("pbr)", R"("normalTexture": {"index": 1}, "pbr)"},
          {R"({"source": 0})", R"({"source": 0}, {"source": 1})"},
          {R"("red.ppm"})", R"("red.ppm"}, {"uri": "green.ppm"})"}},
         kRed},
        {"no default scene", {kUnskinned, {R"("scene": 0,)", ""}}, kRed},
        {"no such root or child",
         {kUnskinned, {"[0, 1]", "[-7, 0, 99]"}, {R"({"mesh": 0)", R"({"children": [99, -2], "mesh": 0)"}},
         kRed},
        {"cycle",
         {kUnskinned,
          {R"({"mesh": 0)", R"({"children": [0, 1], "mesh": 0)"},
          {R"("name": "elbow")", R"("children": [0])"}},
         kRed},
        {"cycle of joints",
         {{R"("name": "elbow")", R"("children": [1])"},
          {"rotation", "weights"},
          {"[4, 0, 0]", "[0, 0, 0]"},
          {R"(, "inverseBindMatrices": 5)", ""}},
         kRed},
        {"short transforms", {kUnskinned, {R"({"mesh": 0)", R"({"scale": [0], "rotation": [1, 0], "mesh": 0)"}}, kRed},
        {"short matrix", {kUnskinned, {R"({"mesh": 0)", R"({"matrix": [0, 0, 0], "mesh": 0)"}}, kRed},
        {"no such texture", {kUnskinned, {R"("index": 0)", R"("index": 9)"}}, kWhite},
        {"no such image", {kUnskinned, {R"("source": 0)", R"("source": 9)"}}, kWhite},
        {"no such picture file", {kUnskinned, {"red.ppm", "x.ppm"}}, kWhite},
        {"no such skin", {{R"("skin": 0)", R"("skin": 9)"}}, kRed},
        {"no such joint", {{"[2, 3]", "[2, 3000]"}}, kRed},
        {"too few inverse bind matrices", {{R"(2, "type": "MAT4")", R"(1, "type": "MAT4")"}}, kRed},
        {"no inverse bind matrices",
         {{R"(, "inverseBindMatrices": 5)", ""}, {"[4, 0, 0]", "[0, 0, 0]"}, {"rotation", "weights"}},
         kRed},
        {"no such sampler", {{R"("sampler": 0)", R"("sampler": 9)"}}, kRed},
        {"no such target", {kUnskinned, {R"("node": 3)", R"("node": 99)"}}, kRed},
        {"no such output", {{R"("output": 7)", R"("output": 99)"}}, kRed},
        {"too few outputs", {{R"(2, "type": "VEC4")", R"(1, "type": "VEC4")"}}, kRed},
        {"too narrow outputs", {{R"("output": 7)", R"("output": 8)"}}, kRed},
        {"no such mesh", {kUnskinned, {R"("mesh": 0)", R"("mesh": 9)"}}, {}},
        {"no such material", {kUnskinned, {R"("material": 0)", R"("material": 9)"}}, {}},
        {"no indices", {kUnskinned, {R"("indices": 4,)", ""}}, {}},
        {"line strip", {kUnskinned, {R"("mode": 4)", R"("mode": 3)"}}, {}},
        {"view past its buffer", {kUnskinned, {R"("byteLength": 168)", R"("byteLength": 16800000)"}}, {}},
        {"accessor past its view", {kUnskinned, {R"("byteLength": 168)", R"("byteLength": 164)"}}, {}},
        {"index past the vertices", {kUnskinned, {R"(6, "type": "VEC2")", R"(5, "type": "VEC2")"}}, {}},
        {"matrix attribute", {kUnskinned, {R"("TEXCOORD_0": 1)", R"("TEXCOORD_0": 5)"}}, {}},
        {"unaligned attribute", {kUnskinned, {R"("byteOffset": 72)", R"("byteOffset": 73)"}}, {}},
    };
    // Without inverse bind matrices an elbow 4 along the strip would shift it, so the cases that
    // drop them also zero that offset and take away the rotation; red then means an undistorted
    // strip.
    for (const auto& [what, changes, color] : cases) {
        SCOPED_TRACE(what);
        clock.set(0);
        show(ModelFolder::kStrip20, changes);
        shown->frame();
        clock.set(1);
        EXPECT_THAT(colorAt(7.5, 0), IsColor(color.value_or(ground)));
    }
}

// Models written by other people's exporters, from Debian's assimp-testmodels.
TEST_F(GltfDrawing, EveryThirdPartyModelDrawsOrIsRefused) {
    std::vector<std::string> drawn;
    for (const char* version : {"glTF", "glTF2"}) {
        const std::filesystem::path samples = "/usr/share/assimp/models/";
        QJResourceLoader::instance()->setThemePath(samples.c_str());
        for (const auto& file : std::filesystem::recursive_directory_iterator(samples / version)) {
            if (file.path().extension() != ".gltf" && file.path().extension() != ".glb") continue;
            const std::string name = file.path().lexically_relative(samples);
            SCOPED_TRACE(name);
            gltf10::ImageData::clearAllImage();
            open();
            // Set before the empty frame is taken, so that both frames share one camera and a
            // difference comes from the model.
            shown->view().setIncline(0.7f);
            shown->view().setRotate(0.5f);
            const Frame empty = shown->frame();

            model().setTheme(folder.themeOf(name));
            const float radius = model().getBoundingBox().valid() ? model().getBoundingBox().radius() : 1000;
            // Brings a model with a valid box to a radius of 7000, whatever its own unit: a radius
            // of 2 is scaled by 3500. Without a valid box the factor is 7000 / 1000 = 7.
            model().setThemeMatrix({0, 0, 5}, {}, Vec3f(1, 1, 1) * (7000 / radius));
            if (shown->frame().differences(empty) > 0) drawn.push_back(name);
        }
    }
    // Samples outside this list may show nothing; for them it is enough to get through loading and
    // drawing.
    EXPECT_THAT(drawn,
                testing::IsSupersetOf(
                    {"glTF/BoxTextured-glTF/BoxTextured.gltf", "glTF/CesiumMilkTruck/CesiumMilkTruck.gltf",
                     "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb",
                     "glTF2/2CylinderEngine-glTF-Binary/2CylinderEngine.glb", "glTF2/simple_skin/simple_skin.gltf"}));
}

}  // namespace
