/*
 * Loads a theme file into a fresh set of records and points the process-wide resource loader at
 * the folders of its pictures and models. Loading releases the old theme first; locateResources
 * then derives the paths from the file's own path, version and file type. Record sets that were
 * lent out for styling are retired rather than freed, because nodes may still point into them.
 */
#include "view/theme/QJThemeAdaptor.h"

#include <string_view>
#include <utility>

#include "foundation/Files.h"
#include "scene/resources/QJResourceLoader.h"

namespace {

/// From this version on, a theme of this file type keeps its pictures in an image-content file.
constexpr int kImageContentVersion = 2;
constexpr std::string_view kImageContentFileType = "rtheme";

/// The path up to and including its last `separator`; empty without one.
std::string upToLast(char separator, const char* path) {
    const std::string_view text = path ? path : "";
    // For "a/b/theme.json", '/' gives "a/b/" and '.' gives "a/b/theme.".
    const size_t position = text.rfind(separator);
    return position == std::string_view::npos ? std::string() : std::string(text.substr(0, position + 1));
}

JsonDocument loadDocument(const char* path) {
    const auto text = readFile(path);
    return text ? JsonDocument(*text) : JsonDocument();
}

}  // namespace

QJThemeAdaptor::QJThemeAdaptor() : records_(std::make_unique<QJThemeRecords>()) {}

QJThemeAdaptor::~QJThemeAdaptor() {
    // The retired records go with the members right after this, so nodes must not use their themes
    // from here on.
    releaseTheme();
}

bool QJThemeAdaptor::initTheme(const char* path, const char* gltfDir) {
    // Without a folder of its own, the theme finds its models where the one before did.
    const std::string keptGltfDir = gltfDir ? "" : QJResourceLoader::instance()->geThemeGLTFDir();
    releaseTheme();
    // releaseTheme has just emptied the model folder. Restoring it before the load keeps it even
    // when the file turns out unreadable.
    if (!gltfDir) QJResourceLoader::instance()->setThemeGLTFDir(keptGltfDir.c_str());
    const JsonDocument document = loadDocument(path);
    if (!document.root().isObject()) return false;

    *records_ = QJThemeRecords(document.root());
    locateResources(document.root(), path, gltfDir);
    return true;
}

void QJThemeAdaptor::setThemeResourePath(const char* path, const char* gltfDir) {
    const JsonDocument document = loadDocument(path);
    if (document.root().isObject()) locateResources(document.root(), path, gltfDir);
}

void QJThemeAdaptor::locateResources(JsonValue document, const char* path, const char* gltfDir) {
    // An absent version or file type keeps the current one; a version that is no integer counts as
    // 0.
    if (const JsonValue version = document["version"]) version_ = version.integer().value_or(0);
    fileType_ = document["filetype"].string().value_or(fileType_);

    // A theme "maps/a.json" of version 2 and this type takes its pictures from "maps/a.rtheme";
    // others use the folder "maps/".
    if (version_ >= kImageContentVersion && fileType_ == kImageContentFileType) {
        setPOIImageContent(path, fileType_.c_str());
    } else {
        setPOIImagePath(path);
    }
    setThemePath(path, gltfDir);
}

void QJThemeAdaptor::releaseTheme() {
    records_->dropFIDApplies();
    // Reads and resets the mark in one step. Records that were not lent are freed by the
    // assignment below; after a move that assignment also refills the empty pointer.
    if (std::exchange(recordsApplied_, false)) retiredRecords_.push_back(std::move(records_));
    records_ = std::make_unique<QJThemeRecords>();
    version_ = kFirstVersion;
    fileType_.clear();
    setPOIImagePath("");
    setThemePath("", "");
}

QJThemeRecords& QJThemeAdaptor::lendRecords() {
    // Set before a node can take a pointer, and kept until the theme is released, even if the
    // styling finds no node.
    recordsApplied_ = true;
    return *records_;
}

void QJThemeAdaptor::setThemePath(const char* path, const char* gltfDir) {
    themePath_ = upToLast('/', path);
    QJResourceLoader::instance()->setThemePath(themePath_.c_str());
    if (gltfDir) QJResourceLoader::instance()->setThemeGLTFDir(gltfDir);
}

void QJThemeAdaptor::setPOIImagePath(const char* path) {
    poiImagePath_ = upToLast('/', path);
    QJResourceLoader::instance()->setThemeImagePath(poiImagePath_.c_str());
}

void QJThemeAdaptor::setPOIImageContent(const char* path, const char* fileType) {
    const std::string contentPath = upToLast('.', path) + (fileType ? fileType : "");
    QJResourceLoader::instance()->setThemeImageContent(contentPath.c_str());
}
