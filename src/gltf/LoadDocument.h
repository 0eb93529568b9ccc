#pragma once

// Loading a model file by its path. Model files come from outside: whatever they hold, these neither throw nor crash.
// Loads must not run concurrently.

#include <memory>
#include <string>
#include <string_view>

namespace gltf10 {
struct Scene;
}
namespace tinygltf {
class Model;
}

inline constexpr std::string_view kGLTFExt = ".gltf";
inline constexpr std::string_view kGLBExt = ".glb";

/// A glTF 1.0 text file; null when it does not load.
[[nodiscard]] std::unique_ptr<gltf10::Scene> loadGltf10(const std::string& path);

/// A glTF 2.0 text or binary file, as its extension says; null when it does not load. Any other extension, an
/// upper-case one too, gives an empty model.
[[nodiscard]] std::unique_ptr<tinygltf::Model> loadGltf20(const std::string& path);
