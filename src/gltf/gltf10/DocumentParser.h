#pragma once

#include <string_view>

#include "gltf/gltf10/ErrorLog.h"
#include "gltf/gltf10/Resources.h"

namespace gltf10 {

/// Fills `scene` from the JSON text of a document. May throw what the JSON parser throws.
[[nodiscard]] bool parseDocument(Scene& scene, std::string_view text, const ByteSources& sources, ErrorLog log);

}  // namespace gltf10
