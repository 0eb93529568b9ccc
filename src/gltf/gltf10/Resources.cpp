/*
 * Fills buffers, images and shaders from their JSON records and fetches the bytes those refer to.
 * Buffers and images try their URI first, as a data URI or else as a file, and turn to the body of
 * a binary container only when that fails. An image asks the cache for its name before it reads
 * any bytes, and a freshly decoded picture is offered to that cache, so the outcome can depend on
 * what was loaded earlier. An image in the body is found through a buffer view, which is why
 * buffers and views have to be in the scene before images are read.
 */
#include "gltf/gltf10/Resources.h"

#include <memory>

#include <stb/stb_image.h>

#include "foundation/DataUri.h"
#include "foundation/Files.h"
#include "gltf/PictureCheck.h"
#include "gltf/gltf10/JsonObject.h"

namespace gltf10 {

namespace {

using Bytes = std::vector<unsigned char>;

/// The URI of whatever lies in the body of a binary container.
constexpr char kBodyUri[] = "data:,";

constexpr char kUndecodableUriText[] = "Failed to decode 'uri'.\n";
constexpr char kNoBodyText[] = "Invalid binary data.\n";
constexpr char kNotBodyUriText[] = "Invalid URI for binary data.\n";

// Adds a slash only where one is needed: "models" and "a.bin" give "models/a.bin", while an empty
// folder leaves "a.bin" as it is.
std::string JoinFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool IsBase64DataUri(const std::string& uri) {
    return QJIsDataURI(uri);
}

bool DecodeBase64DataUri(Bytes& out, const std::string& uri, std::optional<size_t> requiredSize) {
    // No requirement is passed as size 0 too, so the flag is what tells it from a requirement of
    // exactly 0 bytes.
    return QJDecodeDataURI(out, uri, requiredSize.value_or(0), requiredSize.has_value());
}

bool ReadExternalFile(Bytes& out, ErrorLog log, const std::string& name, const std::string& baseDir,
                      std::optional<size_t> requiredSize) {
    std::string path = JoinFolder(baseDir, name);
    // The model's folder comes first, then the working directory. The message below names the file
    // as the record gave it, since neither path exists.
    if (!isRegularFile(path)) path = JoinFolder(".", name);
    if (!isRegularFile(path)) return log.fail("File not found : " + name);

    const auto bytes = readFile(path);
    if (!bytes) return log.fail("File open error : " + path);
    // The match is exact, so a file longer than the buffer's `byteLength` is refused as well as a
    // shorter one.
    if (requiredSize && bytes->size() != *requiredSize) {
        return log.fail("File size mismatch : " + path + ", requestedBytes " + std::to_string(*requiredSize) +
                        ", but got " + std::to_string(bytes->size()) + "\n");
    }
    out.assign(bytes->begin(), bytes->end());
    return true;
}

bool readUri(Bytes& out, ErrorLog log, const std::string& uri, const ByteSources& sources,
             std::optional<size_t> requiredSize) {
    if (IsBase64DataUri(uri)) return DecodeBase64DataUri(out, uri, requiredSize);
    return ReadExternalFile(out, log, uri, sources.baseDir, requiredSize);
}

bool readBufferFromBody(Buffer& buffer, ErrorLog log, const std::string& uri, size_t byteLength, gltf::ByteRange body) {
    if (body.size == 0) return log.fail(kNoBodyText);
    // Unlike a file, the body may be longer than the buffer: with a body of 100 bytes, a
    // `byteLength` of 96 takes the first 96 and one of 101 fails.
    if (byteLength > body.size) {
        return log.fail("Invalid `byteLength'. Must be equal or less than binary size: `byteLength' = " +
                        formatNumber(static_cast<double>(byteLength)) + ", binary size = " + std::to_string(body.size) +
                        "\n");
    }
    if (uri != kBodyUri) return log.fail(kNotBodyUriText);
    // The bytes are copied, so the buffer does not depend on the container's memory afterwards.
    buffer.data.assign(body.data, body.data + byteLength);
    return true;
}

/// Decodes the image's picture and offers it to the cache. A required size that is not positive demands nothing.
bool DecodeImageData(Image& image, ErrorLog log, int requiredWidth, int requiredHeight, gltf::ByteRange encoded) {
    int width = 0;
    int height = 0;
    int component = 0;
    // The deleter belongs to stb, which allocated the pixels, and it runs on each of the early
    // returns below.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(nullptr, stbi_image_free);
    // The check has to come before the decoder sees the bytes. Refused data leaves `pixels` null
    // and so ends in the same message as a format that stb does not know.
    if (isSafeToDecode(encoded.data, encoded.size)) {
        // The final 0 asks stb for as many channels as the file has, so `component` also describes
        // the layout of the pixels.
        pixels.reset(
            stbi_load_from_memory(encoded.data, static_cast<int>(encoded.size), &width, &height, &component, 0));
    }
    if (!pixels || width < 1 || height < 1) return log.fail("Unknown image format.\n");
    if (requiredWidth > 0 && requiredWidth != width) return log.fail("Image width mismatch.\n");
    if (requiredHeight > 0 && requiredHeight != height) return log.fail("Image height mismatch.\n");

    // The picture is attached only after all checks, so a failure leaves `image` without a
    // half-filled one.
    image.imageData = ImageData::create();
    ImageData& data = *image.imageData;
    data.name = image.name;
    data.width = image.width = width;
    data.height = image.height = height;
    data.component = image.component = component;
    data.bufferView = image.bufferView;
    data.mimeType = image.mimeType;
    // The cast comes first so that the whole product is computed as size_t and not as int. A
    // picture of 2 by 3 with 4 channels copies 24 bytes.
    data.pixels.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * component);
    // This comes last, because a cached picture is shared by later images and has to be complete.
    // An image without a name just keeps its own picture.
    ImageData::addBitmapDataInCache(image.name, &data);
    return true;
}

// Copies size and channel count from the shared picture, so the image agrees with its pixels and
// not with its own record. The buffer view and MIME type are left as they were.
bool takeFromCache(Image& image) {
    ImageData* cached = ImageData::getBitmapDataInCache(image.name);
    if (!cached) return false;
    image.imageData.reset(cached);
    image.width = cached->width;
    image.height = cached->height;
    image.component = cached->component;
    return true;
}

/// Reads where in the body the picture lies, and what size it claims.
bool readBinaryExtension(Image& image, const JsonObject& json) {
    const ErrorLog& log = json.log();
    if (!json.has("extensions")) return log.fail("`extensions' property is missing.\n");
    const auto extensions = json.object("extensions");
    if (!extensions) return log.fail("Invalid `extensions' property.\n");
    if (!extensions->has("KHR_binary_glTF"))
        return log.fail("`KHR_binary_glTF' property is missing in extension property.\n");
    const auto binary = extensions->object("KHR_binary_glTF");
    if (!binary) return log.fail("Invalid `KHR_binary_glTF' property.\n");

    binary->ReadStringProperty(image.mimeType, "mimeType");
    binary->readInt(image.width, "width");
    binary->readInt(image.height, "height");
    return binary->ReadStringProperty(image.bufferView, "bufferView", Need::kRequired);
}

bool readImageFromBody(Image& image, const JsonObject& json, const std::string& uri, gltf::ByteRange body,
                       const Scene& scene) {
    const ErrorLog& log = json.log();
    if (body.size == 0) return log.fail(kNoBodyText);
    if (!readBinaryExtension(image, json)) return false;
    if (uri != kBodyUri) return log.fail(kNotBodyUriText);
    // An empty view id is accepted: the image then succeeds with no picture, so `imageData` can be
    // null after success.
    if (image.bufferView.empty()) return true;

    const std::string viewName = "bufferView \"" + image.bufferView + "\"";
    // Tested apart from the range check below, to tell an unknown view from one that does not fit
    // its buffer.
    if (scene.bufferViews.count(image.bufferView) == 0) return log.fail(viewName + " not found in the scene.\n");
    const auto encoded = gltf::viewBytes(scene, image.bufferView);
    if (!encoded) return log.fail(viewName + " lies outside its buffer.\n");
    // The claimed sizes are passed by value, since decoding overwrites both fields with the real
    // ones.
    return DecodeImageData(image, log, image.width, image.height, *encoded);
}

}  // namespace

bool readBuffer(Buffer& buffer, const JsonObject& json, const ByteSources& sources) {
    uint32_t byteLength = 0;
    std::string uri;
    if (!json.readSize(byteLength, "byteLength", Need::kRequired) ||
        !json.ReadStringProperty(uri, "uri", Need::kRequired))
        return false;
    json.ReadStringProperty(buffer.name, "name");

    // Through the URI the size has to equal `byteLength`; the fallback below takes the start of a
    // body that is at least that long.
    if (readUri(buffer.data, json.log(), uri, sources, byteLength)) return true;
    if (sources.body) return readBufferFromBody(buffer, json.log(), uri, byteLength, *sources.body);
    // A failed file read has already given its own reason, whereas decoding a data URI reports
    // nothing.
    if (IsBase64DataUri(uri)) json.log().add(kUndecodableUriText);
    return false;
}

bool readImage(Image& image, const JsonObject& json, const ByteSources& sources, const Scene& scene) {
    std::string uri;
    if (!json.ReadStringProperty(uri, "uri", Need::kRequired)) return false;
    json.ReadStringProperty(image.name, "name");
    // The name has to be read before this. On a hit the URI is not followed, though a record
    // without one has already failed above.
    if (takeFromCache(image)) return true;

    const ErrorLog& log = json.log();
    // Once the URI yields bytes, they decide the result: empty or undecodable ones fail without a
    // try at the body.
    if (Bytes encoded; readUri(encoded, log, uri, sources, std::nullopt)) {
        if (encoded.empty()) return log.fail("File is empty.\n");
        return DecodeImageData(image, log, 0, 0, {encoded.data(), encoded.size()});
    }
    if (sources.body) return readImageFromBody(image, json, uri, *sources.body, scene);
    return log.fail(IsBase64DataUri(uri) ? kUndecodableUriText : "Failed to load external 'uri'.\n");
}

bool readShader(Shader& shader, const JsonObject& json) {
    std::string uri;
    if (!json.ReadStringProperty(uri, "uri", Need::kRequired)) return false;
    // A URI that does not decode is no error. The source stays empty and the shader is still
    // accepted, so success here does not promise any text.
    if (Bytes text; DecodeBase64DataUri(text, uri, std::nullopt)) shader.source.assign(text.begin(), text.end());
    json.readInt(shader.type, "type");
    return true;
}

}  // namespace gltf10
