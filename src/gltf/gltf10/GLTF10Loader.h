#pragma once

#include <cstdint>
#include <string>

#include "gltf/gltf10/Scene.h"

namespace gltf10 {

/// Decodes up to the padding or the first character that is no base64 digit.
[[nodiscard]] std::string base64_decode(const std::string& encoded);

/// Reads glTF 1.0 documents, as text or in the binary container of KHR_binary_glTF. Never throws; not thread-safe.
///
/// Readable messages go to `err`, which may be null. A load that succeeds can leave some too. After a failure the
/// scene holds the records read so far.
class GLTF10Loader {
public:
    bool LoadASCIIFromFile(Scene* scene, std::string* err, const std::string& filename);
    /// The files that the document names are looked for in `baseDir`, then in the working folder.
    bool LoadASCIIFromString(Scene* scene, std::string* err, const char* str, unsigned int length,
                             const std::string& baseDir);
    bool LoadBinaryFromFile(Scene* scene, std::string* err, const std::string& filename);
    bool LoadBinaryFromMemory(Scene* scene, std::string* err, const unsigned char* bytes, unsigned int size,
                              const std::string& baseDir);
    /// Parses the JSON text of either form; called from outside, that of a text document.
    bool LoadFromString(Scene* scene, std::string* err, const char* str, unsigned int length,
                        const std::string& baseDir);

private:
    /// The body of the container while one is being parsed.
    const unsigned char* bodyData_ = nullptr;
    uint32_t bodySize_ = 0;
    bool isBinary_ = false;
};

}  // namespace gltf10
