/*
 * Checks how theme text becomes records, and how the adaptor loads, swaps and releases a theme.
 * The first tests parse strings directly through read and compare the resulting fields. The later
 * ones write real files and also watch the paths in QJResourceLoader, a single instance that all
 * adaptors share. Because of that sharing, one adaptor can clear the paths another has set, and a
 * view has to put its own back when it draws.
 */
#include <climits>

#include "ViewFixture.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/TempFolder.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

using testing::ElementsAre;
using testing::Key;

QJThemeRecords read(const std::string& text) {
    // The document is gone when this function returns, so the records must hold their own copies
    // of the text.
    const JsonDocument document(text);
    EXPECT_TRUE(document.root().isObject());
    return QJThemeRecords(document.root());
}

TEST(ThemeFileTest, ReadsEveryKindOfStyle) {
    // Member names match in any case, as "ViewTheme" and "CLEARALPHA" show. Most numbers are
    // written as strings, but "texturesize" is a real number.
    const QJThemeRecords theme = read(R"({
        "ViewTheme": {"clearcolor": "0,255,0", "CLEARALPHA": "0.5"},
        "storetheme": [{"id": "1", "color": "255,0,0", "alpha": "0.5", "strokecolor": "0,0,255", "strokewidth": "3",
                        "image": "a.png", "angle": "30", "texture": "b.png", "texturesize": 2.5}],
        "storelabeltheme": [
            {"id": "1", "alpha": "0.5", "fillcolor": "255,0,0", "strokecolor": "0,0,0", "fontsize": "14",
             "platecolor": ""},
            {"id": "2", "alpha": "0.5", "platestrokecolor": "0,255,0", "image": "c.png", "strokewidth": "2"}],
        "extenttheme": [{"id": "3", "color": "0,0,255", "alpha": "0.25"}],
        "polygontheme": {"members count as elements": {"id": "4", "color": "0,255,255", "alpha": "1"}},
        "poiimagetheme": [{"id": "5", "imagename": "icons/wc.png", "height": "24"}],
        "externalmodeltheme": [{"id": "6", "color": "255,255,255", "alpha": "1", "model": "tree.gltf"}]})");

    EXPECT_EQ(theme.viewTheme.value().clearColor, Vec4f(0, 1, 0, 0.5f));

    const QJModelTheme& model = theme.models.styles.at(1);
    EXPECT_EQ(model.color, Vec4f(1, 0, 0, 0.5f));
    // One alpha serves both the fill and the outline.
    EXPECT_EQ(model.strokeColor, Vec4f(0, 0, 1, 0.5f));
    // The three floats are packed into a vector to compare them at once. Angles change sign on
    // reading, so 30 becomes -30.
    EXPECT_EQ(Vec3f(model.strokeWidth, model.angle, model.textureSize), Vec3f(3, -30, 2.5f));
    EXPECT_EQ(model.imageName + model.textureName, "a.pngb.png");

    const QJTextTheme& plain = theme.labels.styles.at(1);
    EXPECT_EQ(plain.fillColor, Vec4f(1, 0, 0, 0.5f));
    EXPECT_EQ(plain.strokeColor, Vec4f(0, 0, 0, 0.5f));
    EXPECT_EQ(plain.fontSize, 14);
    // An empty "platecolor" does not make a plate.
    EXPECT_FALSE(plain.isPlate);
    const QJTextTheme& plated = theme.labels.styles.at(2);
    EXPECT_TRUE(plated.isPlate);
    // A plate whose colour is not given keeps the default colour, and the alpha of 0.5 does not
    // alter it.
    EXPECT_EQ(plated.plateColor, QJTextTheme().plateColor);
    EXPECT_EQ(plated.plateStrokeColor, Vec4f(0, 1, 0, 0.5f));
    EXPECT_EQ(plated.imageName, "c.png");
    EXPECT_EQ(plated.strokeWidth, 2);

    EXPECT_EQ(theme.extents.styles.at(3).color, Vec4f(0, 0, 1, 0.25f));
    // This kind was given as an object instead of an array, and its member was read like an array
    // element.
    EXPECT_EQ(theme.polygons.styles.at(4).color, Vec4f(0, 1, 1, 1));
    EXPECT_EQ(theme.facilities.styles.at(5).imageName, "icons/wc.png");
    EXPECT_EQ(theme.facilities.styles.at(5).height, 24);
    // The file says alpha "1", but the fourth component of an external model's colour reads as 0.
    EXPECT_EQ(theme.externalModels.styles.at(6).color, Vec4f(1, 1, 1, 0));
    EXPECT_EQ(theme.externalModels.styles.at(6).modelName, "tree.gltf");
}

TEST(ThemeFileTest, ReadsEveryKindOfApply) {
    const QJThemeRecords theme = read(R"({
        "floorapply": [{"floorid": "1"}, {"floorid": "1", "typeapply": [
            {"type": "5,7", "normalid": "1"}, {"type": "7,5", "normalid": "2", "selectedid": " 3x"},
            {"type": "5", "normalid": "4"}, {"type": ""}, {}]}],
        "floorstorelabelapply": [{"floorid": "2"}], "floorextentapply": [{"floorid": "3"}],
        "floorpoiimageapply": [{"floorid": "4"}], "floorpolygonapply": [{"floorid": "5"}],
        "floorexternalmodelapply": [{"floorid": "6"}],
        "storeapply": [{"fids": "a,b", "coords": "12700000.25,2,3", "sizes": "4,5,6,7", "angle": "45"}, {}],
        "storelabelapply": [{"fids": "c", "selectedid": "8"}],
        "poiimageapply": [{"fids": "d", "normalid": "9"}],
        "externalmodelapply": [{"fids": "e", "translate": "1,2,3", "rotate": "4,5,6", "scale": "7,8"}]})");

    const auto& byType = theme.models.floorApplies.at(1).typeApplies;
    // An apply is stored under its first type, so "5,7" goes to 5 and "7,5" to 7. The later "5"
    // replaces the first entry, which is why normalId is 4. Entries with an empty or missing type
    // add nothing.
    ASSERT_THAT(byType, ElementsAre(Key(5), Key(7)));
    EXPECT_EQ(byType.at(5).normalId, 4);
    EXPECT_THAT(byType.at(7).types, ElementsAre(7, 5));
    // Read from " 3x": a leading space and trailing text do not matter.
    EXPECT_EQ(byType.at(7).selectedId, 3);
    EXPECT_THAT(theme.labels.floorApplies, ElementsAre(Key(2)));
    EXPECT_THAT(theme.extents.floorApplies, ElementsAre(Key(3)));
    EXPECT_THAT(theme.facilities.floorApplies, ElementsAre(Key(4)));
    EXPECT_THAT(theme.polygons.floorApplies, ElementsAre(Key(5)));
    EXPECT_THAT(theme.externalModels.floorApplies, ElementsAre(Key(6)));

    const QJFIDThemeApply& pictures = theme.models.fidApplies.at(0);
    EXPECT_THAT(pictures.fids, ElementsAre("a", "b"));
    // The third number has no partner and is dropped. The value also shows that coordinates are
    // read as doubles, since floats of this size are a whole unit apart and would lose the .25.
    EXPECT_THAT(pictures.coords, ElementsAre(Vec2d(12700000.25, 2)));
    EXPECT_THAT(pictures.sizes, ElementsAre(Vec2f(4, 5), Vec2f(6, 7)));
    EXPECT_TRUE(pictures.hasAngle);
    EXPECT_EQ(pictures.angle, -45);
    // An empty entry still takes its place in the list, here index 1, with default values.
    EXPECT_FALSE(theme.models.fidApplies.at(1).hasAngle);
    EXPECT_EQ(theme.labels.fidApplies.at(0).selectedId, 8);
    EXPECT_EQ(theme.facilities.fidApplies.at(0).normalId, 9);

    const QJExternalModelFIDThemeApply& placement = theme.externalModels.fidApplies.at(0);
    EXPECT_EQ(placement.translate, Vec3f(1, 2, 3));
    EXPECT_EQ(placement.rotate, Vec3f(4, 5, 6));
    // "7,8" is one number short, so the whole scale stays at its default instead of being filled
    // in part.
    EXPECT_EQ(placement.scale, Vec3f(1, 1, 1));
}

TEST(ThemeFileTest, IdsAreTruncatedAndSaturated) {
    // Fractions are cut towards zero, so -2.5 gives -2 and not -3. Values outside the range of int
    // stop at its ends, and text that is no number gives 0.
    const std::pair<std::string, int> cases[] = {{"3.9", 3},        {"-2.5", -2}, {"1e2", 100}, {"1e30", INT_MAX},
                                                 {"-inf", INT_MIN}, {"nan", 0},   {"x", 0}};
    for (const auto& [text, id] : cases) {
        EXPECT_THAT(read(R"({"extenttheme": [{"id": ")" + text + "\"}]}").extents.styles, ElementsAre(Key(id))) << text;
    }
}

TEST(ThemeFileTest, UnusableMembersKeepTheirDefaults) {
    // Wrong types are skipped without failing the rest of the file. Alpha has to be a string, so
    // the bare 0.5 is ignored, and "texturesize" has to be a number, so "2" is ignored.
    const QJThemeRecords theme = read(R"({
        "viewtheme": 3, "floorapply": "x", "storeapply": [null, 1, []],
        "storetheme": [{"id": "1", "color": "1,2", "alpha": 0.5, "strokecolor": null, "strokewidth": "1e99",
                        "image": "../secret.png", "texture": "a..b.png", "texturesize": "2"}],
        "externalmodeltheme": [{"model": "a/../../b.gltf"}]})");

    const QJModelTheme& model = theme.models.styles.at(1);
    EXPECT_EQ(model.color, Vec4f(0, 0, 0, 1));
    // 1e99 does not fit a float, so the default width of 1 stays.
    EXPECT_EQ(model.strokeWidth, 1);
    // A path with ".." as one of its parts is dropped. In "a..b.png" the dots are only part of the
    // name, so that one is kept.
    EXPECT_EQ(model.imageName, "");
    EXPECT_EQ(model.textureName, "a..b.png");
    EXPECT_EQ(model.textureSize, 0);
    // A style without an id is stored under 0.
    EXPECT_EQ(theme.externalModels.styles.at(0).modelName, "");
}

class ThemeAdaptorTest : public ViewFixture {
protected:
    bool load(const std::string& text) { return adaptor.initTheme(folder.write("blue.theme", text).c_str(), "gltf/"); }

    TempFolder folder;
    QJThemeAdaptor adaptor;
    // Shared by the whole process, so its paths reflect whichever adaptor or view set them last.
    QJResourceLoader& loader = *QJResourceLoader::instance();
};

TEST_F(ThemeAdaptorTest, PicturesComeFromTheFolderOrFromAContentFile) {
    // One pixel, as a GIF.
    folder.write("blue.rtheme", R"({"qjis": [{"name": "dot",
        "content": "data:image/png;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"}]})");
    // The content file, named like the theme but ending in .rtheme, is used only if the version is
    // a number and the file type is written in lower case. The member names themselves may be in
    // any case.
    const std::pair<std::string, bool> cases[] = {
        {R"({"filetype": "rtheme"})", false},
        {R"({"version": "2", "filetype": "rtheme"})", false},
        {R"({"version": 2, "filetype": "RTHEME"})", false},
        {R"({"VERSION": 2.5, "filetype": "rtheme"})", true},
    };
    for (const auto& [text, usesContentFile] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(load(text));
        EXPECT_EQ(loader.geThemePath(), folder.path());
        EXPECT_EQ(loader.geThemeGLTFDir(), "gltf/");
        // With a content file the image path is empty, so pictures are not looked up in the
        // folder.
        EXPECT_EQ(loader.geThemeImagePath(), usesContentFile ? "" : folder.path());
        int width = 0;
        int height = 0;
        QJGetThemeImagePointRange("dot", width, height);
        // The folder holds no picture called "dot", so its width stays 0 unless the content file
        // supplies it.
        EXPECT_EQ(width, usesContentFile ? 1 : 0);
    }
}

TEST_F(ThemeAdaptorTest, AFailedLoadReleasesTheThemeButNotWhatNodesPointTo) {
    // An empty file, text that breaks off, and valid JSON whose root is not an object.
    for (const char* broken : {"", "{\"storetheme\": [", "[]"}) {
        ASSERT_TRUE(load(R"({"storetheme": [{"id": "1", "strokewidth": "7"}]})"));
        adaptor.adapt(view.get());
        // Taken before the failing load on purpose. Nodes hold plain pointers to styles, so a
        // style must stay readable after the adaptor's own records are emptied.
        const QJModelTheme& applied = adaptor.getRecords().models.styles.at(1);

        EXPECT_FALSE(load(broken));
        EXPECT_TRUE(adaptor.getRecords().models.styles.empty());
        EXPECT_EQ(loader.geThemePath() + loader.geThemeImagePath() + loader.geThemeGLTFDir(), "");
        EXPECT_EQ(applied.strokeWidth, 7);
    }
    EXPECT_FALSE(adaptor.initTheme(folder.path("missing").c_str(), nullptr));
}

TEST_F(ThemeAdaptorTest, SettingTheFoldersTakesAFileAndKeepsTheRest) {
    ASSERT_TRUE(load(R"({"viewtheme": {}})"));
    const std::string other = folder.write("other/red.theme", "{}");
    // A path that ends in a folder names no theme file, so the call changes nothing.
    adaptor.setThemeResourePath(folder.path("other/").c_str(), nullptr);
    EXPECT_EQ(adaptor.getThemePath(), folder.path());

    adaptor.setThemeResourePath(other.c_str(), nullptr);
    EXPECT_EQ(loader.geThemePath(), folder.path("other/"));
    EXPECT_EQ(loader.geThemeGLTFDir(), "gltf/");
    // The records come from the first load: setting the folders does not read the new file. An
    // empty "viewtheme" object is enough for the member to have a value.
    EXPECT_TRUE(adaptor.getRecords().viewTheme);

    // A theme loaded without a model folder keeps the one before; an empty folder is one.
    ASSERT_TRUE(adaptor.initTheme(other.c_str(), nullptr));
    EXPECT_EQ(loader.geThemeGLTFDir(), "gltf/");
    ASSERT_TRUE(adaptor.initTheme(other.c_str(), ""));
    EXPECT_EQ(loader.geThemeGLTFDir(), "");
}

TEST_F(ThemeAdaptorTest, AViewKeepsItsThemeWhenAnotherAdaptorGoes) {
    ASSERT_TRUE(load(R"({"viewtheme": {"clearcolor": "255,0,255", "clearalpha": "1"}})"));
    adaptor.adapt(view.get());
    // A second adaptor that never loaded a theme still clears the shared paths.
    QJThemeAdaptor().releaseTheme();
    ASSERT_EQ(loader.geThemePath(), "");

    // Drawing has to come before the two path checks, because it is the view that restores its
    // theme's paths.
    EXPECT_THAT(frame().at({0, 0}), IsColor(Vec4f(1, 0, 1, 1)));
    EXPECT_EQ(loader.geThemePath(), folder.path());
    EXPECT_EQ(loader.geThemeImagePath(), folder.path());
}

}  // namespace
