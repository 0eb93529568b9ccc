/*
 * Loads glTF 1.0 documents from files or from memory, as text or as a binary container. The file
 * functions read all the bytes and hand them to their in-memory counterparts, and both forms end
 * in `LoadFromString`. For a container, the location of the body travels in the loader's fields,
 * which are set just before that call and reset after it.
 */
#include "gltf/gltf10/GLTF10Loader.h"

#include <cstring>
#include <exception>

#include "foundation/DataUri.h"
#include "foundation/Files.h"
#include "gltf/ModelFile.h"
#include "gltf/gltf10/DocumentParser.h"

namespace gltf10 {

namespace {

constexpr std::string_view kMagic = "glTF";
constexpr uint32_t kJsonContentFormat = 0;

// Passes an empty result on after logging, so callers need only test it.
std::optional<std::string> readDocument(const std::string& filename, ErrorLog log) {
    auto bytes = readFile(filename);
    if (!bytes) log.failWithOnly("Failed to open file: " + filename + "\n");
    return bytes;
}

}  // namespace

std::string base64_decode(const std::string& encoded) {
    return QJBase64Decode(encoded);
}

bool GLTF10Loader::LoadASCIIFromFile(Scene* scene, std::string* err, const std::string& filename) {
    const auto text = readDocument(filename, ErrorLog(err));
    return text && LoadASCIIFromString(scene, err, text->data(), static_cast<unsigned>(text->size()),
                                       gltf::BaseFolderOf(filename));
}

bool GLTF10Loader::LoadASCIIFromString(Scene* scene, std::string* err, const char* str, unsigned int length,
                                       const std::string& baseDir) {
    return LoadFromString(scene, err, str, length, baseDir);
}

bool GLTF10Loader::LoadBinaryFromFile(Scene* scene, std::string* err, const std::string& filename) {
    const auto bytes = readDocument(filename, ErrorLog(err));
    return bytes && LoadBinaryFromMemory(scene, err, reinterpret_cast<const unsigned char*>(bytes->data()),
                                         static_cast<unsigned>(bytes->size()), gltf::BaseFolderOf(filename));
}

bool GLTF10Loader::LoadBinaryFromMemory(Scene* scene, std::string* err, const unsigned char* bytes, unsigned int size,
                                        const std::string& baseDir) {
    const ErrorLog log(err);
    // The header is read without further checks, so its 20 bytes must be present.
    if (!bytes || size < gltf::kContainerHeaderSize) return log.failWithOnly("Too short data size for glTF Binary.");
    if (std::memcmp(bytes, kMagic.data(), kMagic.size()) != 0) return log.failWithOnly("Invalid magic.");

    const gltf::ContainerHeader header = gltf::readContainerHeader(bytes);
    // Summed in 64 bits, so a content length near 2^32 cannot wrap round to a small offset.
    const uint64_t bodyOffset = gltf::kContainerHeaderSize + header.contentLength;
    const bool hasContent = header.contentFormat == kJsonContentFormat && header.contentLength > 0;
    // With 100 bytes, a stated length of 100 and 60 bytes of JSON, the body starts at 80 and has
    // 20 bytes. With 80 bytes of JSON the offset is 100, and the container is refused.
    const bool lengthsFit = bodyOffset < size && bodyOffset <= header.length && header.length <= size;
    if (!hasContent || !lengthsFit) return log.failWithOnly("Invalid glTF binary.");

    // Borrowed from the caller, whose bytes must last until the parse returns.
    bodyData_ = bytes + bodyOffset;
    // Bytes beyond the container's stated length are not part of the body.
    bodySize_ = static_cast<uint32_t>(header.length - bodyOffset);
    isBinary_ = true;
    const auto* content = reinterpret_cast<const char*>(bytes + gltf::kContainerHeaderSize);
    // The loader is reset right after this call, so that a later text load does not find an old
    // body.
    const bool loaded = LoadFromString(scene, err, content, static_cast<unsigned>(header.contentLength), baseDir);
    *this = GLTF10Loader();
    return loaded;
}

bool GLTF10Loader::LoadFromString(Scene* scene, std::string* err, const char* str, unsigned int length,
                                  const std::string& baseDir) {
    const ErrorLog log(err);
    if (!scene || !str) return log.fail("No scene or no text given.\n");
    try {
        ByteSources sources{baseDir, std::nullopt};
        // A text document leaves `body` empty.
        if (isBinary_) sources.body = gltf::ByteRange{bodyData_, bodySize_};
        return parseDocument(*scene, {str, length}, sources, log);
    } catch (const std::exception& exception) {
        // The JSON parser throws on a number that no double holds, and a picture may not fit in memory.
        return log.fail(std::string("Failed to read the document: ") + exception.what() + "\n");
    }
}

}  // namespace gltf10
