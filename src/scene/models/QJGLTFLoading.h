#pragma once

// Loading models by name from the resource loader's folders. A null or empty name gives null, and so does a file that
// does not load; see gltf/LoadDocument.h.

#include <memory>

#include "gltf/LoadDocument.h"

/// From the theme folder followed by the theme's glTF folder. A name with a ".." component would leave that folder, and
/// gives null.
[[nodiscard]] std::unique_ptr<gltf10::Scene> QJLoadThemeGLTF10(const char* name);
[[nodiscard]] std::unique_ptr<tinygltf::Model> QJLoadThemeGLTF20(const char* name);

/// From the folder of the dynamic models. While that is empty, `name` can be a full path.
[[nodiscard]] std::unique_ptr<tinygltf::Model> QJLoadPathGLTF20(const char* name);
