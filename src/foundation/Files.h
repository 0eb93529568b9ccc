#pragma once

#include <optional>
#include <string>
#include <string_view>

/// False for a folder, and for a pipe or a device, which might take for ever to open or read.
[[nodiscard]] bool isRegularFile(const std::string& path);

/// The bytes of a regular file, whose number fits an `unsigned int`. Nothing for a null path or any other, or for a
/// file that cannot be opened, held in memory or read to its end.
[[nodiscard]] std::optional<std::string> readFile(const char* path);
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);

/// As `readFile`, into a block of `length` + 1 bytes that the caller releases with `free`. The last byte is not
/// written. On failure the result is null and `length` is untouched.
[[nodiscard]] unsigned char* QJReadByteBuffer(const char* path, unsigned int& length);
[[nodiscard]] unsigned char* QJReadJsonFile(const char* path, unsigned int& length);

/// Whether one of the path's components is "..", so that it could leave a folder that it is appended to.
[[nodiscard]] bool hasParentComponent(std::string_view path);
