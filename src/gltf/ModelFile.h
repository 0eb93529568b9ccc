#pragma once

// What the loaders of both glTF versions do with a file before they parse it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gltf {

/// Both versions' binary containers start with five 32-bit words; the JSON text follows.
inline constexpr size_t kContainerHeaderSize = 20;

struct ContainerHeader {
    /// Of the whole container.
    uint64_t length = 0;
    uint64_t contentLength = 0;
    uint32_t contentFormat = 0;
};

/// `bytes` must hold `kContainerHeaderSize` bytes.
[[nodiscard]] ContainerHeader readContainerHeader(const unsigned char* bytes);
[[nodiscard]] uint32_t readLittleEndian32(const unsigned char* bytes);

/// The path up to its last slash or backslash; empty without one.
[[nodiscard]] std::string BaseFolderOf(const std::string& path);

/// The JSON parsers, and the code that copies and frees their trees, recurse once for each level.
[[nodiscard]] bool isNestedTooDeeply(std::string_view json);

}  // namespace gltf
