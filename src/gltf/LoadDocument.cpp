/*
 * Loads glTF files into documents that the caller owns, and gives null for a failed load. 1.0 goes
 * straight to its loader. 2.0 is read whole into memory; the container's lengths and the nesting
 * of its JSON are checked before tinygltf parses anything, and `loadCheckedImage` is called back
 * during the parse.
 */
#include "gltf/LoadDocument.h"

#include <climits>
#include <exception>

#include <tiny_gltf.h>

#include "foundation/Files.h"
#include "gltf/AccessorReader.h"
#include "gltf/ModelFile.h"
#include "gltf/PictureCheck.h"
#include "gltf/gltf10/GLTF10Loader.h"

namespace {

/// The length and the type that precede the data of a chunk of a 2.0 container.
constexpr size_t kChunkHeaderSize = 8;

bool fileExists(const std::string& path, void* /*user*/) {
    return isRegularFile(path);
}

/// tinygltf hands over the bytes of an image's view without checking that they lie inside the buffer.
bool loadCheckedImage(tinygltf::Image* image, int index, std::string* error, std::string* warning, int width,
                      int height, const unsigned char* bytes, int size, void* model) {
    // An image from a file or a data URI has no view, and a negative number here.
    if (image->bufferView >= 0) {
        const auto view = gltf::viewBytes(*static_cast<const tinygltf::Model*>(model), image->bufferView);
        // The size reaches this function as an `int`, which could not hold that of a larger view.
        if (!view || view->size > INT_MAX) return false;
    }
    return isSafeToDecode(bytes, static_cast<size_t>(size)) &&
           tinygltf::LoadImageData(image, index, error, warning, width, height, bytes, size, nullptr);
}

/// The JSON text of a 2.0 container whose chunks lie inside it. tinygltf lets the binary chunk run over by the size of
/// its header.
std::optional<std::string_view> contentOfContainer(std::string_view container) {
    if (container.size() < gltf::kContainerHeaderSize) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(container.data());
    const gltf::ContainerHeader header = gltf::readContainerHeader(bytes);

    uint64_t end = gltf::kContainerHeaderSize + header.contentLength;
    // Counts a second chunk only if the header's length promises more and the chunk's own header
    // can be read. If the JSON ends at 120 of 200 bytes and the next chunk states 80, `end`
    // becomes 120 + 8 + 80 = 208 and the container is refused.
    if (end < header.length && end + kChunkHeaderSize <= container.size()) {
        end += kChunkHeaderSize + uint64_t{gltf::readLittleEndian32(bytes + end)};
    }
    if (end > container.size()) return std::nullopt;
    return container.substr(gltf::kContainerHeaderSize, static_cast<size_t>(header.contentLength));
}

bool parseGltf20(tinygltf::Model& model, const std::string& file, bool isBinary, const std::string& baseDir) {
    const auto json = isBinary ? contentOfContainer(file) : std::string_view(file);
    if (!json || gltf::isNestedTooDeeply(*json)) return false;

    tinygltf::TinyGLTF loader;
    // The model being filled goes along as user data, where `loadCheckedImage` looks up the
    // image's view.
    loader.SetImageLoader(loadCheckedImage, &model);
    loader.SetFsCallbacks({fileExists, tinygltf::ExpandFilePath, tinygltf::ReadWholeFile, nullptr, nullptr});
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(file.size());
    try {
        if (!isBinary) return loader.LoadASCIIFromString(&model, &error, &warning, file.data(), size, baseDir);
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
        return loader.LoadBinaryFromMemory(&model, &error, &warning, bytes, size, baseDir);
    } catch (const std::exception&) {
        // What the parser throws ends here as a failed load.
        return false;
    }
}

std::string_view extensionOf(std::string_view path) {
    const size_t dot = path.rfind('.');
    // Keeps the dot, as the constants do. A dot in a folder name counts too: "a.b/c" gives ".b/c",
    // which matches neither constant.
    return dot == std::string_view::npos ? std::string_view() : path.substr(dot);
}

}  // namespace

std::unique_ptr<gltf10::Scene> loadGltf10(const std::string& path) {
    auto scene = std::make_unique<gltf10::Scene>();
    return gltf10::GLTF10Loader().LoadASCIIFromFile(scene.get(), nullptr, path) ? std::move(scene) : nullptr;
}

std::unique_ptr<tinygltf::Model> loadGltf20(const std::string& path) {
    auto model = std::make_unique<tinygltf::Model>();
    const std::string_view extension = extensionOf(path);
    if (extension != kGLTFExt && extension != kGLBExt) return model;

    const auto file = readFile(path);
    const bool loaded = file && parseGltf20(*model, *file, extension == kGLBExt, gltf::BaseFolderOf(path));
    // On failure the half-filled model is freed here and never reaches the caller.
    return loaded ? std::move(model) : nullptr;
}
