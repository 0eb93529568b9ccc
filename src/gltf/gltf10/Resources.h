#pragma once

// The records that bring bytes with them, from a data URI, a file beside the model or the body of a binary container.

#include <optional>
#include <string>

#include "gltf/AccessorReader.h"
#include "gltf/gltf10/Scene.h"

namespace gltf10 {

class JsonObject;

struct ByteSources {
    std::string baseDir;
    /// Present, though possibly empty, exactly for a binary container.
    std::optional<gltf::ByteRange> body;
};

[[nodiscard]] bool readBuffer(Buffer& buffer, const JsonObject& json, const ByteSources& sources);
/// Takes the picture from the cache, or decodes and caches it. `scene` must have its buffers and views.
[[nodiscard]] bool readImage(Image& image, const JsonObject& json, const ByteSources& sources, const Scene& scene);
[[nodiscard]] bool readShader(Shader& shader, const JsonObject& json);

}  // namespace gltf10
