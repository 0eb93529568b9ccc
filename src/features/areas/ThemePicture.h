#pragma once

#include <memory>
#include <string>

#include "database/data/pictures/QJImage.h"
#include "scene/resources/QJResourceLoader.h"

/// A picture of the theme, padded for upload. It has no pixels if the theme lacks it.
[[nodiscard]] inline std::unique_ptr<QJImage> loadThemePicture(const std::string& name) {
    auto picture = std::make_unique<QJImage>(name.c_str());
    QJLoadThemeImage(name.c_str(), picture->width, picture->height, &picture->pixels);
    picture->optimize();
    return picture;
}
