/*
 * Turns a model's name into a path under the resource loader's folders and loads it as glTF 1.0 or
 * 2.0, checking theme names first.
 */
#include "scene/models/QJGLTFLoading.h"

#include <tiny_gltf.h>

#include "foundation/Files.h"
#include "gltf/gltf10/Scene.h"
#include "scene/resources/QJResourceLoader.h"

namespace {

bool isThemeModelName(const char* name) {
    return name && *name && !hasParentComponent(name);
}

std::string themeModelPath(const char* name) {
    const QJResourceLoader* folders = QJResourceLoader::instance();
    // Nothing is put between the parts, so the folders must bring their own separators: "themes/",
    // "gltf/" and "tree.gltf" give "themes/gltf/tree.gltf".
    return folders->geThemePath() + folders->geThemeGLTFDir() + name;
}

}  // namespace

std::unique_ptr<gltf10::Scene> QJLoadThemeGLTF10(const char* name) {
    return isThemeModelName(name) ? loadGltf10(themeModelPath(name)) : nullptr;
}

std::unique_ptr<tinygltf::Model> QJLoadThemeGLTF20(const char* name) {
    return isThemeModelName(name) ? loadGltf20(themeModelPath(name)) : nullptr;
}

std::unique_ptr<tinygltf::Model> QJLoadPathGLTF20(const char* name) {
    return name && *name ? loadGltf20(QJResourceLoader::instance()->getDynamicModelPath() + name) : nullptr;
}
