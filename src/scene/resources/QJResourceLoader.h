#pragma once

#include <string>

#include "scene/resources/HostCallbacks.h"
#include "scene/resources/ImageContent.h"
#include "scene/resources/PictureCache.h"

/// Knows where pictures and models come from, and holds the callbacks through which the host draws. All views share it.
///
/// No request reports failure: without a name, a callback or a picture, the outputs stay as they were. A request that
/// reaches the host first frees the buffer in `*pixels`. Nodes use the free functions below.
class QJResourceLoader {
public:
    static QJResourceLoader* instance();

    QJResourceLoader() = default;
    QJResourceLoader(const QJResourceLoader&) = delete;
    QJResourceLoader& operator=(const QJResourceLoader&) = delete;
    virtual ~QJResourceLoader() = default;

    // A name is appended to its folder as it is, so a folder ends in '/'. Null empties a folder.
    void setImagePath(const char* path);
    void setThemePath(const char* path);
    /// While this folder is empty, theme pictures come from the image-content file.
    void setThemeImagePath(const char* path);
    void setPointImagePath(const char* path);
    void setThemeGLTFDir(const char* path);
    void setDynamicModelPath(const char* path);

    [[nodiscard]] const std::string& getImagePath() const { return imagePath_; }
    [[nodiscard]] const std::string& geThemePath() const { return themePath_; }
    [[nodiscard]] const std::string& geThemeImagePath() const { return themeImagePath_; }
    [[nodiscard]] const std::string& getPointImagePath() const { return pointImagePath_; }
    [[nodiscard]] const std::string& geThemeGLTFDir() const { return themeGLTFDir_; }
    [[nodiscard]] const std::string& getDynamicModelPath() const { return dynamicModelPath_; }

    /// Replaces the inline theme pictures with those of this file; with none if it cannot be read.
    void setThemeImageContent(const char* path);

    void setLoadSDKImageFunction(QJLoadImageFunc function) { loadSDKImage_ = function; }
    void setGetSDKImageRangeFunction(QJGetImageRangeFunc function) { getSDKImageRange_ = function; }
    void setLoadImageFunction(QJLoadImageFunc function);
    void setGetImageRangeFunction(QJGetImageRangeFunc function);
    void setLoadTextFunction(QJLoadTextFunc function) { loadText_ = function; }
    void setLoadTextFunction(QJLoadLinesFunc function) { loadLines_ = function; }
    void setLoadTextFunction(QJLoadTextOnPlateFunc function) { loadTextOnPlate_ = function; }
    void setLoadTextFunction(QJLoadLinesOnPlateFunc function) { loadLinesOnPlate_ = function; }
    void setGetTextRangeFunction(QJGetTextRangeFunc function) { getTextRange_ = function; }
    void setGetTextRangeFunction(QJGetLinesRangeFunc function) { getLinesRange_ = function; }

    void loadImage(const char* path, int& width, int& height, unsigned char** pixels) const;
    void getImagePointRange(const char* path, int& width, int& height) const;

    void loadSDKImage(const char* name, int& width, int& height, unsigned char** pixels) const;
    void getSDKImagePointRange(const char* name, int& width, int& height) const;

    /// Looks in the image-content file. `*pixels` must be empty: it is not freed here.
    void loadImageContent(const char* name, int& width, int& height, unsigned char** pixels);
    void getImagePointRangeContent(const char* name, int& width, int& height);

    /// From the theme-image folder, or else the image-content file. Many nodes show the same picture, so each is
    /// fetched once, and kept until the folder, the file or the callback is next set.
    void loadThemeImage(const std::string& name, int& width, int& height, unsigned char** pixels);
    void getThemeImagePointRange(const std::string& name, int& width, int& height);

    // An empty text goes to the host; an empty list of lines does not.
    void loadText(const std::string& text, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                  int& width, int& height, unsigned char** pixels) const;
    void loadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                  int& width, int& height, unsigned char** pixels) const;
    void loadText(const std::string& text, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                  const float* plate, const float* plateStroke, int& width, int& height, unsigned char** pixels) const;
    void loadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                  const float* plate, const float* plateStroke, int& width, int& height, unsigned char** pixels) const;
    void getTextPointRange(const std::string& text, float fontSize, int& width, int& height) const;
    void getTextPointRange(const QJTextLines& lines, float fontSize, int& width, int& height) const;

private:
    std::string imagePath_;
    std::string themePath_;
    std::string themeImagePath_;
    std::string pointImagePath_;
    std::string themeGLTFDir_;
    std::string dynamicModelPath_;
    ImageContent imageContent_;
    PictureCache themePictures_;

    QJLoadImageFunc loadSDKImage_ = nullptr;
    QJGetImageRangeFunc getSDKImageRange_ = nullptr;
    QJLoadImageFunc loadImage_ = nullptr;
    QJGetImageRangeFunc getImageRange_ = nullptr;
    QJLoadTextFunc loadText_ = nullptr;
    QJLoadLinesFunc loadLines_ = nullptr;
    QJLoadTextOnPlateFunc loadTextOnPlate_ = nullptr;
    QJLoadLinesOnPlateFunc loadLinesOnPlate_ = nullptr;
    QJGetTextRangeFunc getTextRange_ = nullptr;
    QJGetLinesRangeFunc getLinesRange_ = nullptr;
};

/// A picture built into the host, such as the compass.
void QJLoadSDKImage(const char* name, int& width, int& height, unsigned char** pixels);
void QJGetSDKImagePointRange(const char* name, int& width, int& height);

/// A picture that a theme names. A name with a ".." component would leave the theme's folder, and gives nothing.
void QJLoadThemeImage(const char* name, int& width, int& height, unsigned char** pixels);
void QJGetThemeImagePointRange(const char* name, int& width, int& height);

/// A picture in the image folder.
void QJLoadPathImage(const char* name, int& width, int& height, unsigned char** pixels);
void QJGetPathImagePointRange(const char* name, int& width, int& height);

/// A picture in the folder of the image markers.
void QJLoadPointImage(const char* name, int& width, int& height, unsigned char** pixels);
void QJGetPointImagePointRange(const char* name, int& width, int& height);

void QJLoadText(const std::string& text, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                int& width, int& height, unsigned char** pixels);
void QJLoadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                int& width, int& height, unsigned char** pixels);
void QJLoadText(const std::string& text, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                const float* plate, const float* plateStroke, int& width, int& height, unsigned char** pixels);
void QJLoadText(const QJTextLines& lines, float fontSize, float strokeWidth, const float* fill, const float* stroke,
                const float* plate, const float* plateStroke, int& width, int& height, unsigned char** pixels);
void QJGetTextPointRange(const std::string& text, float fontSize, int& width, int& height);
void QJGetTextPointRange(const QJTextLines& lines, float fontSize, int& width, int& height);
