/*
 * Loads glTF 1.0 text and binary containers from a temporary folder and checks the scene that
 * results or the error text. Most cases take one document that loads and replace a single
 * fragment, so that the edit alone accounts for the outcome. The loader, scene and error string
 * live in the fixture and are reused by each load within a test. The picture cache outlives a
 * load, so tests clear it where a cached picture would hide a failure.
 */
#include <array>

#include <gmock/gmock.h>

#include "ModelFiles.h"
#include "gltf/AccessorReader.h"
#include "gltf/gltf10/GLTF10Loader.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

namespace {

// The tests replace the first match of a fragment, and a fragment that is not found throws, so
// spacing and member order matter here. For example, the first "a.pgm" is the picture's and not
// the shader's.
const std::string kDocument = R"({
    "asset": {"version": "1.0", "premultipliedAlpha": true, "profile": {"api": "WebGL"}},
    "scene": "main",
    "scenes": {"main": {"nodes": ["root"]}},
    "nodes": {"root": {"children": ["leaf"], "meshes": ["mesh"]}},
    "buffers": {"data": {"byteLength": 3, "uri": "data:application/octet-stream;base64,AQID"}},
    "bufferViews": {"view": {"buffer": "data", "byteOffset": 1, "target": 3553}},
    "accessors": {"numbers": {"bufferView": "view", "byteOffset": 0, "componentType": 5121, "count": 2, "type": "SCALAR"}},
    "meshes": {"mesh": {"primitives": [{"material": "paint", "indices": "numbers", "attributes": {"POSITION": "p"}}]}},
    "materials": {"paint": {"values": {"map": "skin", "colour": [1, 2], "gloss": 8, "odd": null}}},
    "images": {"picture": {"uri": "a.pgm", "name": "A"}},
    "textures": {"skin": {"sampler": "plain", "source": "picture"}},
    "samplers": {"plain": {"wrapS": 1e30}},
    "programs": {"program": {"vertexShader": "inline", "fragmentShader": "file"}},
    "shaders": {"inline": {"uri": "data:text/plain;base64,dm9pZA=="}, "file": {"uri": "a.pgm"}},
    "techniques": {"lit": {"attributes": {"a_position": "position"}, "uniforms": {"u_map": "map"},
                           "parameters": {"position": {"type": 35665, "semantic": "POSITION"}, "unused": {}},
                           "states": {"enable": [2929]}}}
})";

// Matches a body of 14 bytes: one filler byte, then a 13-byte picture, which the view picks out
// with offset 1 and length 13. The "data:," URIs stand in for data that comes from the body.
const std::string kContainerContent = R"({
    "scene": "", "scenes": {}, "nodes": {}, "accessors": {},
    "buffers": {"body": {"byteLength": 14, "uri": "data:,"}},
    "bufferViews": {"view": {"buffer": "body", "byteOffset": 1, "byteLength": 13}},
    "images": {"picture": {"uri": "data:,", "extensions": {"KHR_binary_glTF": {"bufferView": "view", "width": 2}}}}
})";

// The header is 20 bytes: the magic at 0, then the version at 4, total length at 8, content length
// at 12 and content format at 16. The content follows, then the body.
std::string container(const std::string& content) {
    const std::string body = "." + pictureFile(2);
    const auto contentLength = static_cast<uint32_t>(content.size());
    const auto length = static_cast<uint32_t>(20 + content.size() + body.size());
    return "glTF" + bytesOf<uint32_t>({1, length, contentLength, 0}) + content + body;
}

// Overwrites four bytes in place, so the size and the other header fields stay as they were.
std::string withWord(std::string bytes, size_t offset, uint32_t value) {
    return bytes.replace(offset, sizeof value, bytesOf<uint32_t>({value}));
}

class Gltf10Loader : public GltfTest {
protected:
    Gltf10Loader() { folder.write("a.pgm", pictureFile(2)); }

    bool loadText(const std::string& text) {
        error.clear();
        return loader.LoadASCIIFromFile(&scene, &error, folder.write("model.gltf", text));
    }

    bool loadContainer(const std::string& bytes) {
        error.clear();
        return loader.LoadBinaryFromFile(&scene, &error, folder.write("model.glb", bytes));
    }

    gltf10::GLTF10Loader loader;
    gltf10::Scene scene;
    std::string error;
};

}  // namespace

TEST_F(Gltf10Loader, ReadsEverySection) {
    ASSERT_TRUE(loadText(kDocument)) << error;

    EXPECT_EQ(std::tie(scene.defaultScene, scene.asset.profileApi, scene.asset.premultipliedAlpha),
              std::tuple("main", "WebGL", true));
    EXPECT_THAT(scene.scenes["main"], ElementsAre("root"));
    EXPECT_THAT(scene.nodes["root"].children, ElementsAre("leaf"));
    // The target 3553 in the document is not taken over.
    EXPECT_EQ(scene.bufferViews["view"].target, 0);
    EXPECT_EQ(scene.accessors["numbers"].type, 65);
    EXPECT_EQ(scene.meshes["mesh"].primitives.at(0).attributes["POSITION"], "p");

    // The view skips the first of three bytes, and each number is one byte, which leaves 2 and 3.
    const auto numbers = gltf::AccessorReader::open(scene, "numbers");
    EXPECT_THAT(numbers.value().floats(), ElementsAre(2, 3));
    EXPECT_FALSE(numbers->fitsView()) << "the view states no length";

    auto& values = scene.materials["paint"].values;
    // The keys come out sorted, and the null value still has its entry.
    EXPECT_THAT(values, ElementsAre(Key("colour"), Key("gloss"), Key("map"), Key("odd")));
    EXPECT_EQ(values["map"].stringValue, "skin");
    EXPECT_THAT(values["colour"].numberArray, ElementsAre(1, 2));
    // A lone number is stored as an array of one.
    EXPECT_THAT(values["gloss"].numberArray, ElementsAre(8));

    EXPECT_EQ(scene.images["picture"].component, 1);
    EXPECT_THAT(scene.images["picture"].imageData->pixels, ElementsAre('x', 'x'));
    EXPECT_EQ(scene.textures["skin"].format, 6408);
    // 1e30 does not fit an int and is cut to the largest one, while the absent wrapT gets its
    // default.
    EXPECT_EQ(std::tie(scene.samplers["plain"].wrapS, scene.samplers["plain"].wrapT), std::tuple(INT32_MAX, 10497));
    // Only the inline shader gets source text; one that names a file loads without an error but
    // stays empty.
    EXPECT_EQ(std::tie(scene.shaders["inline"].source, scene.shaders["file"].source), std::tuple("void", ""));

    auto& technique = scene.techniques["lit"];
    // Parameters are those that an attribute or uniform refers to. "unused" is therefore dropped,
    // and "map" appears with type -1 although the document does not define it.
    EXPECT_THAT(technique.parameters, ElementsAre(Key("map"), Key("position")));
    EXPECT_EQ(std::tie(technique.parameters["position"].semantic, technique.parameters["map"].type),
              std::tuple("POSITION", -1));
    EXPECT_THAT(technique.enableStates, ElementsAre(2929));
}

TEST_F(Gltf10Loader, RefusesBrokenDocumentsWithAReason) {
    folder.write("empty.pgm", "");
    std::string deepObjects;
    // The objects are never closed, so the depth has to be noticed before the end of the text is
    // reached.
    for (int i = 0; i < 100000; ++i) deepObjects += R"({"a":)";
    const std::string dataUri = "data:application/octet-stream;base64,AQID";
    // Each row holds the text to find, its replacement and a part of the expected error. The first
    // two rows replace the whole document. An empty message matches any error, so that row checks
    // the refusal alone. Adding "name" to "a.pgm" picks the image's URI, and "model.gltf" makes
    // the picture point to the document itself, which exists but is no picture.
    const std::array<std::string, 3> cases[] = {
        {kDocument, "", "syntax error"},
        {kDocument, "[]", "not an object"},
        {"true", deepObjects, "nested too deeply"},
        {"1e30", "1e999", "Failed to read the document"},
        {R"("scene": "main")", R"("scene": 0)", "\"scene\" object not found in .gltf\n"},
        {R"("accessors")", R"("other")", "\"accessors\" object not found in .gltf\n"},
        {R"({"api": "WebGL"})", "1", "profile"},
        {R"("byteLength": 3)", R"("byteLength": 4)", "Failed to decode 'uri'.\n"},
        {R"("byteLength": 3)", R"("byteLength": "3")", "'byteLength' property is not a number type.\n"},
        {dataUri, "a.pgm", "a.pgm, requestedBytes 3, but got 13\n"},
        {dataUri, ".", "File not found : ."},
        {dataUri, "/dev/zero", "File not found"},
        {R"("byteOffset": 1)", R"("byteOffset": -1)", "out of range"},
        {R"("count": 2)", R"("count": 4294967296)", "out of range"},
        {"5121", "5130", "Invalid `componentType` in accessor. Got 5130\n"},
        {"SCALAR", "scalar", "Unsupported `type` for accessor object. Got \"scalar\"\n"},
        {R"(["leaf"])", "[1]", "Invalid `children` array.\n"},
        {R"(["root"])", "[1]", ""},
        {R"([{"material")", R"([1, {"material")", "primitives"},
        {R"("a.pgm", "name")", R"("b.pgm", "name")", "File not found : b.pgmFailed to load external 'uri'.\n"},
        {R"("a.pgm", "name")", R"("empty.pgm", "name")", "File is empty.\n"},
        {R"("a.pgm", "name")", R"("model.gltf", "name")", "Unknown image format.\n"},
        {R"("sampler": "plain", )", "", "'sampler' property is missing.\n"},
        {R"("u_map": "map")", R"("u_map": 1)", "must be strings"},
        {R"({"wrapS": 1e30})", "[]", "not an object"},
    };
    for (const auto& [from, to, message] : cases) {
        // The picture is cached under its name "A", so one left from an earlier row would hide a
        // missing or empty file.
        gltf10::ImageData::clearAllImage();
        EXPECT_FALSE(loadText(replaced(kDocument, from, to))) << message;
        EXPECT_THAT(error, HasSubstr(message));
    }
    EXPECT_FALSE(loader.LoadASCIIFromFile(&scene, &error, folder.path()));
    // The error still holds the last row's message when the call starts, so equality also requires
    // that the call replaces it.
    EXPECT_EQ(error, "Failed to open file: " + folder.path() + "\n");
}

TEST_F(Gltf10Loader, APrimitiveWithAProblemStaysWithoutGeometry) {
    // The first row takes out the material together with its comma, which keeps the JSON valid. In
    // both rows the load succeeds, the message is reported, and the primitive keeps its place in
    // the list with the default mode.
    const std::pair<std::string, std::string> cases[] = {
        {"", "'material' property is missing.\n"},
        {R"("material": "paint", "mode": 1,)",
         "Currently GLTF10Loader doesn not support primitive mode other \nthan TRIANGLES.\n"},
    };
    for (const auto& [members, message] : cases) {
        ASSERT_TRUE(loadText(replaced(kDocument, R"("material": "paint",)", members)));
        EXPECT_EQ(error, message);
        const gltf10::Primitive& primitive = scene.meshes["mesh"].primitives.at(0);
        EXPECT_TRUE(primitive.mode == 4 && primitive.indices.empty() && primitive.attributes.empty());
    }
}

TEST_F(Gltf10Loader, SharesNamedPicturesOnly) {
    ASSERT_TRUE(loadText(kDocument));
    const gltf10::Image first = scene.images["picture"];
    // The name "A" is found in the cache, so the missing file is not noticed.
    ASSERT_TRUE(loadText(replaced(kDocument, "a.pgm", "missing.pgm")));
    EXPECT_EQ(scene.images["picture"].imageData.get(), first.imageData.get());
    EXPECT_EQ(scene.images["picture"].width, 2);
    EXPECT_EQ(first.imageData->refCount(), 3) << "the cache and two images";

    folder.write("b.pgm", pictureFile(5));
    // Drops the name and adds a second unnamed picture. The widths 2 and 5 show that the two do
    // not share one entry under an empty name.
    ASSERT_TRUE(loadText(replaced(kDocument, R"(, "name": "A"})", R"(}, "second": {"uri": "b.pgm"})")));
    EXPECT_EQ(std::tie(scene.images["picture"].width, scene.images["second"].width), std::tuple(2, 5));
    gltf10::ImageData::clearAllImage();
    // Of the three references, the scene's went when its picture was loaded anew and the cache's
    // goes with the clearing, which leaves the one held by the local copy.
    EXPECT_EQ(first.imageData->refCount(), 1);
}

TEST_F(Gltf10Loader, ReadsBufferAndPictureFromTheBodyOfAContainer) {
    ASSERT_TRUE(loadContainer(container(kContainerContent))) << error;
    EXPECT_THAT(scene.images["picture"].imageData->pixels, ElementsAre('x', 'x'));
    EXPECT_FALSE(loadText(kContainerContent)) << "a text document has no body";
}

TEST_F(Gltf10Loader, RefusesBrokenContainers) {
    const std::string good = container(kContainerContent);
    // Builds the container anew, so the header lengths fit the edited text and only the edit can
    // be refused.
    const auto edited = [](const char* from, const char* to) {
        return container(replaced(kContainerContent, from, to));
    };
    // 19 bytes are one short of a header. A content length of 0xFFFFFFF0 plus 20 wraps to 4 in 32
    // bits and would then look small enough. A total length of 20 plus the content leaves no room
    // for a body. A view of 14 bytes from offset 1 ends at 15, past the 14 bytes of the buffer.
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, 19), "Too short data size for glTF Binary."},
        {withWord(good, 0, 0), "Invalid magic."},
        {good.substr(0, good.size() - 1), "Invalid glTF binary."},
        {withWord(good, 8, 20), "Invalid glTF binary."},
        {withWord(good, 12, 0xFFFFFFF0), "Invalid glTF binary."},
        {withWord(good, 16, 1), "Invalid glTF binary."},
        {withWord(good, 8, 20 + kContainerContent.size()), "Invalid binary data.\n"},
        {edited("14", "15"), "`byteLength' = 15, binary size = 14\n"},
        {edited("data:,", "other"), "Invalid URI for binary data.\n"},
        {edited("13", "14"), "lies outside its buffer"},
        {edited(R"("buffer": "body")", R"("buffer": "none")"), "lies outside its buffer"},
        {edited(R"("bufferView": "view")", R"("bufferView": "x")"), "bufferView \"x\" not found in the scene.\n"},
        {edited("KHR_", ""), "`KHR_binary_glTF' property is missing in extension property.\n"},
        {edited(R"("width": 2)", R"("width": 3)"), "Image width mismatch.\n"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_FALSE(loadContainer(bytes)) << message;
        EXPECT_THAT(error, HasSubstr(message));
    }
}
