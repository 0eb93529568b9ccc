#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "view/theme/QJThemeRecords.h"

class QJSceneNode;
class QJView;

/// Loads a theme file, keeps its records, and tells the process-wide resource loader where its pictures and models lie.
///
/// Nodes point to the style records. A record therefore outlives its theme: it is freed only with the adaptor.
class QJThemeAdaptor {
public:
    QJThemeAdaptor();
    QJThemeAdaptor(const QJThemeAdaptor&) = delete;
    QJThemeAdaptor& operator=(const QJThemeAdaptor&) = delete;
    virtual ~QJThemeAdaptor();

    /// Releases the current theme, then loads the file at `path`. False if that cannot be read or is no JSON object.
    /// `gltfDir` is the folder of the theme's models, relative to the file's; it may be null.
    bool initTheme(const char* path, const char* gltfDir);
    /// Sets the folders as `initTheme` would, and leaves the records alone. A file that does not load changes nothing.
    void setThemeResourePath(const char* path, const char* gltfDir);
    /// Empties the theme, and the theme folders of the resource loader.
    void releaseTheme();
    /// Applies the theme to the view, which keeps a pointer to the adaptor.
    void adapt(QJView* view);

    // One kind of feature over the whole scene (QJThemeApplication.cpp): by type first, then by FID. Only the floor
    // apply with floor id 0 counts, and for every floor. Without it the kind is left alone, its FID applies included.

    /// A FID apply styles a model only together with a picture placement; the placements of a model add up.
    void adaptModelTheme(QJSceneNode* scene);
    void adaptExtentTheme(QJSceneNode* scene);
    void adaptLabelTheme(QJSceneNode* scene);
    void adaptPOITheme(QJSceneNode* scene);
    void adaptPolygonTheme(QJSceneNode* scene);
    void adaptExternalModelTheme(QJSceneNode* scene);

    // These three take the path of the theme file. A null `gltfDir` leaves the model folder as it is.
    void setThemePath(const char* path, const char* gltfDir);
    void setPOIImagePath(const char* path);
    /// Takes the pictures from the file beside the theme that has the extension `fileType`.
    void setPOIImageContent(const char* path, const char* fileType);

    /// The theme file's folder: empty, or ending in '/'.
    [[nodiscard]] const std::string& getThemePath() const { return themePath_; }
    /// The folder of the theme's pictures; empty if they come from an image-content file.
    [[nodiscard]] const std::string& getPOIImagePath() const { return poiImagePath_; }
    [[nodiscard]] const QJThemeRecords& getRecords() const { return *records_; }

private:
    static constexpr int kFirstVersion = 1;

    void locateResources(JsonValue document, const char* path, const char* gltfDir);
    /// The records, marked as some that nodes may point to.
    QJThemeRecords& lendRecords();

    int version_ = kFirstVersion;
    std::string fileType_;
    std::string themePath_;
    std::string poiImagePath_;
    std::unique_ptr<QJThemeRecords> records_;
    bool recordsApplied_ = false;
    std::vector<std::unique_ptr<QJThemeRecords>> retiredRecords_;
};
