/*
 * Tests how pictures and text come through QJResourceLoader, with a fake host that answers and
 * records the calls. Pictures come from the host by path, and theme pictures also from base64
 * content in a JSON document. Free functions such as QJLoadThemeImage take no loader, so the tests
 * set up the shared instance first and then call them. Results arrive in width, height and pixel
 * arguments, which Bitmap holds so that a test can see whether anything was written.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "scene/resources/QJResourceLoader.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;

/// 3 x 2 pixels of (10, 20, 30), without an alpha channel.
const std::string kWidePng =
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAEElEQVR4nGPgEpGDIAY4CwANrAFp+FF+3AAAAABJRU5ErkJggg==";
const std::string kDotPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNgZGQEAAAKAARnd4kvAAAAAElFTkSuQmCC";

// No picture can have a negative size, so a changed value proves a write.
constexpr int kUnwritten = -7;

struct Bitmap {
    Bitmap() = default;
    Bitmap(const Bitmap&) = delete;
    // Pairs with std::malloc, so a buffer stored here must come from that allocator; copying is
    // deleted because two owners would free it twice.
    ~Bitmap() { std::free(pixels); }

    [[nodiscard]] bool untouched() const { return width == kUnwritten && height == kUnwritten && !pixels; }

    int width = kUnwritten;
    int height = kUnwritten;
    unsigned char* pixels = nullptr;
};

class ResourceLoader : public testing::Test {
protected:
    // Nothing is escaped, so neither argument may hold a quote or a backslash.
    static std::string element(const std::string& name, const std::string& uri) {
        return R"({"name": ")" + name + R"(", "content": ")" + uri + R"("})";
    }

    void setContent(const std::string& json) { loader.setThemeImageContent(folder.write("a.rtheme", json).c_str()); }

    // True only if neither the size query nor the load wrote anything.
    static bool themeHasNo(const char* name) {
        Bitmap bitmap;
        QJGetThemeImagePointRange(name, bitmap.width, bitmap.height);
        QJLoadThemeImage(name, bitmap.width, bitmap.height, &bitmap.pixels);
        return bitmap.untouched();
    }

    FakeHost host;
    TempFolder folder;
    QJResourceLoader& loader = *QJResourceLoader::instance();
    const std::string wideUri = "data:image/png;base64," + kWidePng;
};

TEST_F(ResourceLoader, EachKindOfPictureComesFromItsOwnFolder) {
    loader.setImagePath("images/");
    loader.setPointImagePath("markers-");
    loader.setThemeImagePath("theme/");
    // Each key is a prefix and a name joined with no separator added, as "markers-a" shows. The
    // four widths differ, so they tell which folder answered.
    host.pictures = {{"images/a", {1, 2}}, {"markers-a", {3, 4}}, {"theme/a", {5, 6}}, {"a", {7, 8}}};

    const struct {
        QJLoadImageFunc load;
        QJGetImageRangeFunc getSize;
        int width;
    } kinds[] = {{QJLoadPathImage, QJGetPathImagePointRange, 1},
                 {QJLoadPointImage, QJGetPointImagePointRange, 3},
                 {QJLoadThemeImage, QJGetThemeImagePointRange, 5},
                 {QJLoadSDKImage, QJGetSDKImagePointRange, 7}};
    for (const auto& kind : kinds) {
        Bitmap bitmap;
        kind.getSize(nullptr, bitmap.width, bitmap.height);
        kind.load(nullptr, bitmap.width, bitmap.height, &bitmap.pixels);
        EXPECT_TRUE(bitmap.untouched());

        kind.getSize("a", bitmap.width, bitmap.height);
        EXPECT_EQ(bitmap.width, kind.width);
        // Width and height are swapped on purpose. The load must write the width into the field
        // that held the height, so a value left by getSize cannot pass; for the first kind that
        // field goes from 2 to 1.
        kind.load("a", bitmap.height, bitmap.width, &bitmap.pixels);
        EXPECT_EQ(bitmap.height, kind.width);
        EXPECT_NE(bitmap.pixels, nullptr);

        kind.load("missing", bitmap.width, bitmap.height, &bitmap.pixels);
        EXPECT_EQ(bitmap.pixels, nullptr) << "the old buffer goes even if no new one comes";
    }
    EXPECT_EQ(host.count(FakeHost::kSDKImage, "a"), 1);
    EXPECT_EQ(host.count(FakeHost::kSDKImageSize, "a"), 1);
}

TEST_F(ResourceLoader, WithoutCallbacksEvenAHeldBufferStays) {
    Bitmap bitmap;
    bitmap.pixels = static_cast<unsigned char*>(std::malloc(1));
    const QJResourceLoader bare;
    // A failed load through a host drops the old buffer, but without callbacks the arguments are
    // not touched at all.
    bare.loadImage("a", bitmap.width, bitmap.height, &bitmap.pixels);
    bare.getTextPointRange("a", 32, bitmap.width, bitmap.height);
    EXPECT_NE(bitmap.pixels, nullptr);
    EXPECT_EQ(bitmap.width, kUnwritten);
}

TEST_F(ResourceLoader, OnlyNamesFromAThemeAreKeptInsideTheirFolder) {
    loader.setThemeImagePath("theme/");
    // Each name has ".." as a whole path step and is refused before the host is asked. In "a..b"
    // below, the dots are just part of a name.
    for (const char* name : {"../secret", "icons/../../secret", ".."}) EXPECT_TRUE(themeHasNo(name));
    EXPECT_TRUE(host.calls.empty());

    host.pictures = {{"theme/a..b", {1, 1}}, {"../pin", {1, 1}}};
    EXPECT_FALSE(themeHasNo("a..b"));
    Bitmap bitmap;
    QJLoadPointImage("../pin", bitmap.width, bitmap.height, &bitmap.pixels);
    EXPECT_NE(bitmap.pixels, nullptr);
}

TEST_F(ResourceLoader, TheHostIsAskedOnceForEachPictureOfATheme) {
    loader.setThemeImagePath("theme/");
    // This miss must not be remembered: the first round finds the picture without the path being
    // set again.
    EXPECT_TRUE(themeHasNo("a"));

    // The second round is a theme loaded again after its picture was edited.
    for (const FakeHost::Picture& picture : {FakeHost::Picture{3, 2, {1, 2, 3, 4}}, {5, 7, {5, 6, 7, 8}}}) {
        host.pictures["theme/a"] = picture;
        host.calls.clear();
        for (int node = 0; node < 3; ++node) {
            Bitmap size;
            QJGetThemeImagePointRange("a", size.width, size.height);
            EXPECT_EQ(std::pair(size.width, size.height), std::pair(picture.width, picture.height));

            Bitmap bitmap;
            QJLoadThemeImage("a", bitmap.width, bitmap.height, &bitmap.pixels);
            ASSERT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(picture.width, picture.height));
            // Looks at the last pixel, which for 3 x 2 is bytes 20 to 23 of 24.
            const unsigned char* end = bitmap.pixels + picture.width * picture.height * 4;
            EXPECT_THAT(std::vector(end - 4, end), testing::ElementsAreArray(picture.rgba));
        }
        EXPECT_EQ(host.count(FakeHost::kImageSize), 1);
        EXPECT_EQ(host.count(FakeHost::kImage), 1);
        // Setting the path drops the remembered picture even if the value is the same, so the next
        // round asks the host anew.
        loader.setThemeImagePath("theme/");
    }
}

TEST_F(ResourceLoader, EachFormOfTextReachesItsCallbackWithItsArguments) {
    const float *fill = kTextFillIndexColor, *stroke = kTextStrokeIndexColor;
    const float *plate = kTextPlateIndexColor, *rim = kTextPlateStrokeIndexColor;
    const QJTextLines lines = {"ab", "cdef"};
    Bitmap b;
    // An empty list does not reach the host, whereas the empty string further down does and is the
    // first of the four recorded calls.
    QJLoadText(QJTextLines{}, 32, 2, fill, stroke, b.width, b.height, &b.pixels);
    QJLoadText(QJTextLines{}, 32, 2, fill, stroke, plate, rim, b.width, b.height, &b.pixels);
    QJGetTextPointRange(QJTextLines{}, 32, b.width, b.height);
    EXPECT_TRUE(b.untouched());

    QJLoadText("", 32, 2, fill, stroke, b.width, b.height, &b.pixels);
    QJLoadText(lines, 32, 2, fill, stroke, b.width, b.height, &b.pixels);
    QJLoadText("ab", 32, 2, fill, stroke, plate, rim, b.width, b.height, &b.pixels);
    QJLoadText(lines, 32, 2, fill, stroke, plate, rim, b.width, b.height, &b.pixels);
    ASSERT_EQ(host.count(FakeHost::kText), 4);
    for (size_t i = 0; i < host.calls.size(); ++i) {
        const FakeHost::Call& call = host.calls[i];
        // Calls 1 and 3 pass lines. The first two calls carry fill and stroke, the last two also
        // plate and rim, and the red values show that the order is kept.
        EXPECT_EQ(call.asLines, i % 2 == 1);
        EXPECT_EQ(call.fontSize, 32);
        EXPECT_EQ(call.strokeWidth, 2);
        std::vector<float> reds;
        for (const Vec4f& color : call.colors) reds.push_back(color.r());
        EXPECT_EQ(reds, (i < 2 ? std::vector<float>{0, 0.25} : std::vector<float>{0, 0.25, 0.75, 1}));
    }

    // The sizes fit half the font size for each character of the longest line: 3 * 10 / 2 = 15,
    // and 4 * 30 / 2 = 60 with two lines of 30 in height.
    QJGetTextPointRange("abc", 10, b.width, b.height);
    EXPECT_EQ(std::pair(b.width, b.height), std::pair(15, 10));
    QJGetTextPointRange(lines, 30, b.width, b.height);
    EXPECT_EQ(std::pair(b.width, b.height), std::pair(60, 60));
}

TEST_F(ResourceLoader, DecodesTheFirstSoundInlinePictureOfAName) {
    // The number, the name that is no string and the null content are passed over; of the two
    // usable entries the 3 x 2 picture comes first.
    setContent(R"({"qjis": [7, {"name": 1}, {"name": "a", "content": null}, )" + element("a", wideUri) + "," +
               element("a", "data:image/png;base64," + kDotPng) + "]}");
    Bitmap size;
    QJGetThemeImagePointRange("a", size.width, size.height);
    EXPECT_EQ(std::pair(size.width, size.height), std::pair(3, 2));

    Bitmap bitmap;
    QJLoadThemeImage("a", bitmap.width, bitmap.height, &bitmap.pixels);
    ASSERT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(3, 2));
    // The sixth pixel starts at 5 * 4 = 20, and its alpha is filled in as 255.
    EXPECT_THAT(std::vector(bitmap.pixels + 20, bitmap.pixels + 24), ElementsAre(10, 20, 30, 255));
    EXPECT_TRUE(host.calls.empty());

    loader.setThemeImagePath("theme/");
    EXPECT_TRUE(themeHasNo("a")) << "a folder wins even where it lacks the file";
    loader.setThemeImagePath("");
    setContent(R"({"qjis": [)" + element("a", "data:image/png;base64," + kDotPng) + "]}");
    QJGetThemeImagePointRange("a", size.width, size.height);
    EXPECT_EQ(size.width, 1) << "a remembered size belongs to its document";
    loader.setThemeImageContent(nullptr);
    EXPECT_TRUE(themeHasNo("a"));
}

TEST_F(ResourceLoader, ADamagedDocumentOrPictureWritesNothing) {
    const auto listOf = [](const std::string& uri) { return R"({"qjis": [)" + element("a", uri) + "]}"; };
    // In the last entry, 60 characters decode to 45 bytes, which is past the 33 that a PNG
    // signature and header chunk take. The size could be read, yet it must not be reported either.
    const std::string documents[] = {
        "{",
        R"({"qjis": {"x": )" + element("a", wideUri) + "}}",
        R"({"qjis": [)" + element("A", wideUri) + "]}",
        listOf("data:image/gif;base64," + kWidePng),
        listOf("data:image/png;base64,"),
        // The header, with the size, is whole.
        listOf("data:image/png;base64," + kWidePng.substr(0, 60)),
    };
    for (const std::string& document : documents) {
        // A good document goes in first, so that a picture or size left over from it would be
        // noticed.
        setContent(listOf(wideUri));
        setContent(document);
        EXPECT_TRUE(themeHasNo("a")) << document;
    }
}

}  // namespace
