/*
 * Reads whole files into memory: the path is checked, the file opened, its size taken and its
 * content read in one go, and a failure at any step gives an empty result. The functions that
 * return a raw buffer copy that result into a block from `malloc`. The check for ".." components
 * works on the text of the path alone and does not touch the disk.
 */
#include "foundation/Files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include <sys/stat.h>

namespace {

/// One more than this still fits an `unsigned int`.
constexpr uint64_t kMaxFileSize = std::numeric_limits<unsigned int>::max() - 1;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Asks the open file rather than the path, so the size belongs to the file that is then read, even
// if the path has been replaced meanwhile.
std::optional<size_t> readableSize(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0) return std::nullopt;
    // A negative size becomes a huge unsigned one and so fails the limit below.
    const auto size = static_cast<uint64_t>(status.st_size);
    if (size > kMaxFileSize || size > std::string().max_size()) return std::nullopt;
    return static_cast<size_t>(size);
}

}  // namespace

bool isRegularFile(const std::string& path) {
    // `stat` follows symbolic links, so a link to a regular file passes.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readFile(const char* path) {
    if (!path || !isRegularFile(path)) return std::nullopt;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) return std::nullopt;
    const std::optional<size_t> size = readableSize(file.get());
    if (!size) return std::nullopt;

    try {
        std::string bytes(*size, '\0');
        // A file that shrank since its size was taken fails here; one that grew is cut at the
        // earlier size.
        if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::string> readFile(const std::string& path) {
    return readFile(path.c_str());
}

unsigned char* QJReadByteBuffer(const char* path, unsigned int& length) {
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) return nullptr;
    // The extra byte also keeps the request above zero, for which `malloc` may return null, so an
    // empty file is not mistaken for a failure.
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes->size() + 1));
    if (!buffer) return nullptr;
    std::memcpy(buffer, bytes->data(), bytes->size());
    // The cast loses nothing, because `readableSize` refuses sizes above `kMaxFileSize`.
    length = static_cast<unsigned int>(bytes->size());
    return buffer;
}

unsigned char* QJReadJsonFile(const char* path, unsigned int& length) {
    return QJReadByteBuffer(path, length);
}

bool hasParentComponent(std::string_view path) {
    while (true) {
        const size_t slash = path.find('/');
        // Compares whole components: "a/../b" is caught at its second one, while "a..b" passes. At
        // the last component `slash` is `npos`, and `substr` takes all that is left.
        if (path.substr(0, slash) == "..") return true;
        if (slash == std::string_view::npos) return false;
        path.remove_prefix(slash + 1);
    }
}
