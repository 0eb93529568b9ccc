/*
 * Routes requests for pictures and texts to callbacks of the host, and theme pictures to inline
 * content when no theme folder is set. The free functions forward to the single loader, some after
 * adding a folder or checking the name. Its methods reach the host through askForBitmap and
 * askForSize, which drop a request that has no callback or no subject. Theme pictures and their
 * sizes pass through the cache themePictures_, which has to be cleared whenever one of their
 * sources changes.
 */
#include "scene/resources/QJResourceLoader.h"

#include <cstdlib>
#include <utility>

#include "foundation/Files.h"

namespace {

// A std::string must not be assigned from a null pointer, so a null path becomes an empty one.
const char* orEmpty(const char* text) {
    return text ? text : "";
}

// Only null counts as missing; an empty name still reaches the host.
bool isGiven(const char* name) {
    return name != nullptr;
}

/// Even an empty one: the host decides what it draws.
bool isGiven(const std::string& /*text*/) {
    return true;
}

// An empty list is dropped, while an empty string is passed on.
bool isGiven(const QJTextLines& lines) {
    return !lines.empty();
}

// The arguments travel as references, so the host writes width and height straight into the
// caller's variables. Without a callback they keep their values.
template <class Callback, class Subject, class... Arguments>
void askForSize(Callback callback, const Subject& subject, Arguments&... arguments) {
    if (callback && isGiven(subject)) callback(subject, arguments...);
}

template <class Callback, class Subject, class... Arguments>
void askForBitmap(Callback callback, unsigned char** pixels, const Subject& subject, Arguments&... arguments) {
    if (!callback || !isGiven(subject)) return;
    // A host without the bitmap leaves the pointer alone, so it is cleared first: the caller then
    // finds null instead of a freed buffer. On entry it must be null or come from `malloc`. A
    // request dropped above keeps the old buffer.
    std::free(std::exchange(*pixels, nullptr));
    // The subject goes first and the pixels last, as in the callback types; the arguments between
    // must follow the order of the callback's parameters.
    callback(subject, arguments..., pixels);
}

QJResourceLoader& loader() {
    return *QJResourceLoader::instance();
}

// Folder and name are joined as they are, so the folder must bring its own separator: "icons/" and
// "a.png" give "icons/a.png".
void loadFromFolder(const std::string& folder, const char* name, int& width, int& height, unsigned char** pixels) {
    // The joined path lives only until the call returns, so the host has to copy it if it wants to
    // keep it.
    if (name) loader().loadImage((folder + name).c_str(), width, height, pixels);
}

void getSizeFromFolder(const std::string& folder, const char* name, int& width, int& height) {
    if (name) loader().getImagePointRange((folder + name).c_str(), width, height);
}

// For a name that fails this test no request is made, and the caller's buffer and sizes stay as
// they are.
bool isThemePictureName(const char* name) {
    return name && !hasParentComponent(name);
}

}  // namespace

QJResourceLoader* QJResourceLoader::instance() {
    // Built on the first call and shared from then on. The pointer stays with the loader; callers
    // must not delete it.
    static QJResourceLoader resourceLoader;
    return &resourceLoader;
}

void QJResourceLoader::setImagePath(const char* path) {
    imagePath_ = orEmpty(path);
}

void QJResourceLoader::setThemePath(const char* path) {
    themePath_ = orEmpty(path);
}

void QJResourceLoader::setThemeImagePath(const char* path) {
    // An empty path is meaningful: it switches theme pictures to the inline content.
    themeImagePath_ = orEmpty(path);
    // The cache is keyed by the bare name without its folder, so old entries would otherwise be
    // served for the new folder.
    themePictures_.clear();
}

void QJResourceLoader::setPointImagePath(const char* path) {
    // No cache to clear here: point pictures are requested anew each time.
    pointImagePath_ = orEmpty(path);
}

void QJResourceLoader::setThemeGLTFDir(const char* path) {
    themeGLTFDir_ = orEmpty(path);
}

void QJResourceLoader::setDynamicModelPath(const char* path) {
    dynamicModelPath_ = orEmpty(path);
}

void QJResourceLoader::setThemeImageContent(const char* path) {
    const auto json = readFile(path);
    // A file that cannot be read leaves empty content, not that of the previous file.
    imageContent_ = json ? ImageContent(*json) : ImageContent();
    themePictures_.clear();
}

void QJResourceLoader::setLoadImageFunction(QJLoadImageFunc function) {
    loadImage_ = function;
    // Theme pictures from a folder come through this callback, so cached ones may stem from the
    // previous host function.
    themePictures_.clear();
}

void QJResourceLoader::setGetImageRangeFunction(QJGetImageRangeFunc function) {
    getImageRange_ = function;
    // Drops the cached bitmaps along with the sizes, although only the sizes come from this
    // callback.
    themePictures_.clear();
}

void QJResourceLoader::loadImage(const char* path, int& width, int& height, unsigned char** pixels) const {
    askForBitmap(loadImage_, pixels, path, width, height);
}

void QJResourceLoader::getImagePointRange(const char* path, int& width, int& height) const {
    askForSize(getImageRange_, path, width, height);
}

void QJResourceLoader::loadSDKImage(const char* name, int& width, int& height, unsigned char** pixels) const {
    askForBitmap(loadSDKImage_, pixels, name, width, height);
}

void QJResourceLoader::getSDKImagePointRange(const char* name, int& width, int& height) const {
    askForSize(getSDKImageRange_, name, width, height);
}

void QJResourceLoader::loadImageContent(const char* name, int& width, int& height, unsigned char** pixels) {
    if (name) imageContent_.load(name, width, height, pixels);
}

void QJResourceLoader::getImagePointRangeContent(const char* name, int& width, int& height) {
    if (name) imageContent_.getSize(name, width, height);
}

void QJResourceLoader::loadThemeImage(const std::string& name, int& width, int& height, unsigned char** pixels) {
    // A hit hands out a fresh copy and frees the caller's old buffer, so the caller owns the
    // result just as after a real request.
    if (themePictures_.copyBitmap(name, width, height, pixels)) return;
    // A failed request may leave the caller's old buffer in place, which is not this picture.
    const bool wasEmpty = *pixels == nullptr;
    if (themeImagePath_.empty()) {
        loadImageContent(name.c_str(), width, height, pixels);
    } else {
        loadImage((themeImagePath_ + name).c_str(), width, height, pixels);
    }
    // If nothing was loaded, the pointer is still null and keepBitmap stores nothing, so the next
    // call asks the source again.
    if (wasEmpty) themePictures_.keepBitmap(name, width, height, *pixels);
}

void QJResourceLoader::getThemeImagePointRange(const std::string& name, int& width, int& height) {
    if (themePictures_.getSize(name, width, height)) return;
    // Zeros instead of the caller's variables show whether the source answered, since one that
    // lacks the picture may write nothing.
    int newWidth = 0;
    int newHeight = 0;
    if (themeImagePath_.empty()) {
        getImagePointRangeContent(name.c_str(), newWidth, newHeight);
    } else {
        getImagePointRange((themeImagePath_ + name).c_str(), newWidth, newHeight);
    }
    // Both sides must be positive. An answer of 24 x 0 is not cached, and the caller's width and
    // height keep their values.
    if (newWidth <= 0 || newHeight <= 0) return;
    themePictures_.keepSize(name, newWidth, newHeight);
    width = newWidth;
    height = newHeight;
}

// The four overloads differ in taking one text or several lines, with or without a plate, and each
// has a callback of its own. One that the host has not set leaves its overload without effect.
void QJResourceLoader::loadText(const std::string& text, float fontSize, float strokeWidth, const float* fill,
                                const float* stroke, int& width, int& height, unsigned char** pixels) const {
    askForBitmap(loadText_, pixels, text, fontSize, strokeWidth, fill, stroke, width, height);
}

void QJResourceLoader::loadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill,
                                const float* stroke, int& width, int& height, unsigned char** pixels) const {
    askForBitmap(loadLines_, pixels, lines, fontSize, strokeWidth, fill, stroke, width, height);
}

void QJResourceLoader::loadText(const std::string& text, float fontSize, float strokeWidth, const float* fill,
                                const float* stroke, const float* plate, const float* plateStroke, int& width,
                                int& height, unsigned char** pixels) const {
    // The plate colours follow the text colours, as QJLoadTextOnPlateFunc expects. All four are
    // plain float pointers, so the compiler would not notice a swap.
    askForBitmap(loadTextOnPlate_, pixels, text, fontSize, strokeWidth, fill, stroke, plate, plateStroke, width,
                 height);
}

void QJResourceLoader::loadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill,
                                const float* stroke, const float* plate, const float* plateStroke, int& width,
                                int& height, unsigned char** pixels) const {
    // Same order as for a single text, but the request is dropped if there are no lines.
    askForBitmap(loadLinesOnPlate_, pixels, lines, fontSize, strokeWidth, fill, stroke, plate, plateStroke, width,
                 height);
}

void QJResourceLoader::getTextPointRange(const std::string& text, float fontSize, int& width, int& height) const {
    // Measured by the host on each call; text sizes are not cached.
    askForSize(getTextRange_, text, fontSize, width, height);
}

void QJResourceLoader::getTextPointRange(const QJTextLines& lines, float fontSize, int& width, int& height) const {
    // For an empty list the host is not asked, so width and height keep what the caller put in.
    askForSize(getLinesRange_, lines, fontSize, width, height);
}

void QJLoadSDKImage(const char* name, int& width, int& height, unsigned char** pixels) {
    loader().loadSDKImage(name, width, height, pixels);
}

void QJGetSDKImagePointRange(const char* name, int& width, int& height) {
    loader().getSDKImagePointRange(name, width, height);
}

void QJLoadThemeImage(const char* name, int& width, int& height, unsigned char** pixels) {
    // The check must come first: the name is converted to a std::string for the call, which null
    // does not allow.
    if (isThemePictureName(name)) loader().loadThemeImage(name, width, height, pixels);
}

void QJGetThemeImagePointRange(const char* name, int& width, int& height) {
    // The same check as for the bitmap, so a name refused there gets no size either.
    if (isThemePictureName(name)) loader().getThemeImagePointRange(name, width, height);
}

void QJLoadPathImage(const char* name, int& width, int& height, unsigned char** pixels) {
    // Reads the folder at each call, so a new image path takes effect with the next request.
    loadFromFolder(loader().getImagePath(), name, width, height, pixels);
}

void QJGetPathImagePointRange(const char* name, int& width, int& height) {
    getSizeFromFolder(loader().getImagePath(), name, width, height);
}

void QJLoadPointImage(const char* name, int& width, int& height, unsigned char** pixels) {
    loadFromFolder(loader().getPointImagePath(), name, width, height, pixels);
}

void QJGetPointImagePointRange(const char* name, int& width, int& height) {
    // Uses the same folder as QJLoadPointImage, so size and bitmap are asked for under one path.
    getSizeFromFolder(loader().getPointImagePath(), name, width, height);
}

void QJLoadText(const std::string& text, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                int& width, int& height, unsigned char** pixels) {
    // Without plate arguments this picks the overload for plain text, and so another callback than
    // the plate version below.
    loader().loadText(text, fontSize, strokeWidth, fill, stroke, width, height, pixels);
}

void QJLoadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                int& width, int& height, unsigned char** pixels) {
    loader().loadText(lines, fontSize, strokeWidth, fill, stroke, width, height, pixels);
}

void QJLoadText(const std::string& text, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                const float* plate, const float* plateStroke, int& width, int& height, unsigned char** pixels) {
    loader().loadText(text, fontSize, strokeWidth, fill, stroke, plate, plateStroke, width, height, pixels);
}

void QJLoadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                const float* plate, const float* plateStroke, int& width, int& height, unsigned char** pixels) {
    loader().loadText(lines, fontSize, strokeWidth, fill, stroke, plate, plateStroke, width, height, pixels);
}

void QJGetTextPointRange(const std::string& text, float fontSize, int& width, int& height) {
    loader().getTextPointRange(text, fontSize, width, height);
}

void QJGetTextPointRange(const QJTextLines& lines, float fontSize, int& width, int& height) {
    // Set width and height beforehand: they stay unchanged if there are no lines or no callback.
    loader().getTextPointRange(lines, fontSize, width, height);
}
