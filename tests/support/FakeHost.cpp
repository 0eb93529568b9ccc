/*
 * Answers the resource loader's picture and text requests from memory, with sizes and
 * flat-coloured bitmaps that a test can predict. The callbacks are plain functions without an
 * object of their own, so they reach the living host through one file-wide pointer that its
 * constructor sets and its destructor clears. Each request is noted in `calls` before it is
 * answered, then pictures are looked up by name while texts are measured by counting bytes and
 * lines. The variants for one string and for several lines share their code through templates on
 * the text's type.
 */
#include "support/FakeHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "scene/resources/QJResourceLoader.h"

namespace {

using Rgba = std::array<uint8_t, 4>;

// Null while there is no host. The callbacks dereference it unchecked, so they may be installed
// only between the two assignments in the constructor and the destructor.
FakeHost* current = nullptr;

// Fills a bitmap row by row from the top, asking `colorAt(x, y)` for each pixel. The memory comes
// from `malloc` and passes to whoever receives the pointer; nothing here frees it.
template <class ColorAt>
unsigned char* paint(int width, int height, ColorAt colorAt) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* pixels = static_cast<unsigned char*>(std::malloc(sizeof(Rgba) * width * height));
    // With a width of 4, index 6 is the pixel at column 2 of row 1.
    for (int i = 0; i < width * height; ++i) {
        std::memcpy(pixels + sizeof(Rgba) * i, colorAt(i % width, i / width).data(), sizeof(Rgba));
    }
    return pixels;
}

// Notes the request before the lookup, so that requests for unknown names are counted too. For
// those it returns null and leaves both sizes as they were.
const FakeHost::Picture* measurePicture(FakeHost::Request request, const char* name, int& width, int& height) {
    current->calls.push_back({request, name});
    const auto found = current->pictures.find(name);
    if (found == current->pictures.end()) return nullptr;
    width = found->second.width;
    height = found->second.height;
    return &found->second;
}

template <FakeHost::Request Request>
void getPictureSize(const char* name, int& width, int& height) {
    measurePicture(Request, name, width, height);
}

template <FakeHost::Request Request>
void loadPicture(const char* name, int& width, int& height, unsigned char** pixels) {
    if (const auto* picture = measurePicture(Request, name, width, height)) {
        *pixels = paint(width, height, [&](int, int) { return picture->rgba; });
    }
}

QJTextLines linesOf(const std::string& text) {
    return {text};
}

const QJTextLines& linesOf(const QJTextLines& lines) {
    return lines;
}

// `Text` is a reference type that callers must name, because deduction would drop the reference
// and `asLines` could no longer tell the two variants apart.
template <class Text>
bool measureText(FakeHost::Call call, Text text, int& width, int& height) {
    const QJTextLines& lines = linesOf(text);
    size_t longest = 0;
    for (const std::string& line : lines) {
        // Comparing addresses finds the first line even if a later one has the same content: {"a",
        // "a"} becomes "a\na".
        call.subject += (&line == &lines.front() ? "" : "\n") + line;
        longest = std::max(longest, line.size());
    }
    call.asLines = std::is_same_v<Text, const QJTextLines&>;
    current->calls.push_back(call);
    if (!current->drawsTexts) return false;
    // At font size 20, the lines "Cafe" and "Bar" measure 4 * 20 / 2 = 40 wide and 2 * 20 = 40
    // high. Bytes are counted, so a UTF-8 character beyond ASCII counts more than once.
    width = static_cast<int>(call.fontSize * static_cast<float>(longest) / 2);
    height = static_cast<int>(call.fontSize * static_cast<float>(lines.size()));
    return true;
}

template <class Text>
void getTextSize(Text text, const float& fontSize, int& width, int& height) {
    measureText<Text>({FakeHost::kTextSize, "", false, fontSize}, text, width, height);
}

template <class Text>
void loadTextOnPlate(Text text, const float& fontSize, const float& strokeWidth, const float* fill, const float* stroke,
                     const float* plate, const float* plateStroke, int& width, int& height, unsigned char** pixels) {
    std::vector<Vec4f> colors;
    // Colours that are null are left out, which is how a text without a plate ends up with two
    // colours instead of four.
    for (const float* color : {fill, stroke, plate, plateStroke}) {
        if (color) colors.emplace_back(color[0], color[1], color[2], color[3]);
    }
    if (!measureText<Text>({FakeHost::kText, "", false, fontSize, strokeWidth, colors}, text, width, height)) return;

    const int rimCount = static_cast<int>(colors.size()) - 1;
    *pixels = paint(width, height, [&](int x, int y) {
        // The distance to the nearest edge picks the colour, from the last one inwards. With four
        // colours and rims 2 wide, distances 0 and 1 give index 3, 2 and 3 give index 2, 4 and 5
        // give index 1, and everything deeper gives the fill at 0.
        const int rimsFromEdge = std::min({x, y, width - 1 - x, height - 1 - y}) / FakeHost::kRimWidth;
        const Vec4f& color = colors[std::max(rimCount - rimsFromEdge, 0)];
        const auto byte = [](float channel) { return static_cast<uint8_t>(channel * UINT8_MAX); };
        return Rgba{byte(color.r()), byte(color.g()), byte(color.b()), byte(color.a())};
    });
}

template <class Text>
void loadText(Text text, const float& fontSize, const float& strokeWidth, const float* fill, const float* stroke,
              int& width, int& height, unsigned char** pixels) {
    loadTextOnPlate<Text>(text, fontSize, strokeWidth, fill, stroke, nullptr, nullptr, width, height, pixels);
}

/// Gives the loader this host's callbacks or none, and empties its folders.
void resetLoader(bool install) {
    // The null keeps the type of the function pointer, so each call below still selects the same
    // setter overload when it clears a callback as when it installs one.
    const auto callback = [install](auto* function) { return install ? function : nullptr; };
    QJResourceLoader& loader = *QJResourceLoader::instance();
    loader.setLoadImageFunction(callback(&loadPicture<FakeHost::kImage>));
    loader.setGetImageRangeFunction(callback(&getPictureSize<FakeHost::kImageSize>));
    loader.setLoadSDKImageFunction(callback(&loadPicture<FakeHost::kSDKImage>));
    loader.setGetSDKImageRangeFunction(callback(&getPictureSize<FakeHost::kSDKImageSize>));
    loader.setLoadTextFunction(callback(&loadText<const std::string&>));
    loader.setLoadTextFunction(callback(&loadText<const QJTextLines&>));
    loader.setLoadTextFunction(callback(&loadTextOnPlate<const std::string&>));
    loader.setLoadTextFunction(callback(&loadTextOnPlate<const QJTextLines&>));
    loader.setGetTextRangeFunction(callback(&getTextSize<const std::string&>));
    loader.setGetTextRangeFunction(callback(&getTextSize<const QJTextLines&>));

    loader.setImagePath("");
    loader.setThemePath("");
    loader.setThemeImagePath("");
    loader.setPointImagePath("");
    loader.setThemeGLTFDir("");
    loader.setDynamicModelPath("");
    loader.setThemeImageContent("");
}

}  // namespace

FakeHost::FakeHost() {
    current = this;
    resetLoader(true);
}

FakeHost::~FakeHost() {
    // The loader must lose the callbacks before the pointer they use is cleared.
    resetLoader(false);
    current = nullptr;
}

int FakeHost::count(Request request) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.request == request; }));
}

int FakeHost::count(Request request, const std::string& subject) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& call) {
        return call.request == request && call.subject == subject;
    }));
}
