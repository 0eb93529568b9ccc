/*
 * Checks which vertices, triangles and node matrix the model classes take from glTF files of
 * versions 1 and 2. Both texts describe the same geometry over one data.bin, so a fixture with the
 * version as its parameter can run the same expectations on both, usually after one text
 * replacement. loadModel parses the file, then sets up the matrix and the vertices. A refused file
 * gives null, while a primitive with unusable data gives a model without geometry.
 */
#include <gmock/gmock.h>

#include "ModelFiles.h"
#include "gltf/AccessorReader.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// One byte that misaligns the rest, three positions 16 bytes apart, and seven indices of which one is too large.
const std::string kBuffer =
    "." + bytesOf<float>({1, 2, 3, 99, 4, 5, 6, 99, -7, 8, 0, 99}) + bytesOf<uint16_t>({2, 1, 0, 0, 1, 3, 0});

// The shift stands in the last four numbers, so (1, 0, 0) times this matrix is (6, 0, 0). The text
// is also searched for as a whole, so both documents must contain it unchanged.
const std::string kMoveAlongX = "[1,0,0,0, 0,1,0,0, 0,0,1,0, 5,0,0,1]";

/// The ancestors of the meshed node scale by 2, have a short matrix, move along y, and lead back to the first.
const std::string kVersion1 = R"({
    "scene": "", "scenes": {},
    "nodes": {"a": {"meshes": ["mesh"], "children": ["x", "y"], "matrix": )" +
                              kMoveAlongX + R"(},
              "aa": {"children": ["a", "b"], "matrix": [9,0,0,0, 0,9,0,0, 0,0,9,0, 0,0,0,1]},
              "b": {"children": ["a"], "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,0,1]},
              "c": {"children": ["b"], "matrix": [7]},
              "d": {"children": ["c"], "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,3,0,1]}},
    "buffers": {"data": {"byteLength": 63, "uri": "data.bin"}},
    "bufferViews": {"view": {"buffer": "data", "byteOffset": 1}},
    "accessors": {"p": {"bufferView": "view", "byteOffset": 0, "byteStride": 16, "componentType": 5126, "count": 3, "type": "VEC3"},
                  "i": {"bufferView": "view", "byteOffset": 48, "componentType": 5123, "count": 7, "type": "SCALAR"}},
    "meshes": {"mesh": {"primitives": [{"material": "", "indices": "i", "attributes": {"POSITION": "p"}}]}}
})";

// The two views fill the 63 bytes exactly: 48 bytes of positions from offset 1, then 14 bytes of
// indices from offset 49.
const std::string kVersion2 = R"({
    "asset": {"version": "2.0"},
    "nodes": [{"mesh": 0, "children": [1], "matrix": )" +
                              kMoveAlongX + R"(}, {}],
    "buffers": [{"byteLength": 63, "uri": "data.bin"}],
    "bufferViews": [{"buffer": 0, "byteOffset": 1, "byteLength": 48, "byteStride": 16},
                    {"buffer": 0, "byteOffset": 49, "byteLength": 14}],
    "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5123, "count": 7, "type": "SCALAR"}],
    "meshes": [{"primitives": [{"indices": 1, "attributes": {"POSITION": 0}}]}]
})";

// Only the length of the binary chunk can be made false, through claimedBinarySize; the total
// length counts the bytes really written. The JSON is padded with spaces to a multiple of four,
// for example from 10 to 12.
std::string container(std::string json, const std::string& binary, size_t claimedBinarySize) {
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](size_t value) { return bytesOf<uint32_t>({static_cast<uint32_t>(value)}); };
    // The zero byte is added as a character, because a literal would end before it.
    const std::string chunks = word(json.size()) + "JSON" + json + word(claimedBinarySize) + "BIN" + '\0' + binary;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class ModelData : public GltfTest {
protected:
    ModelData() { folder.write("data.bin", kBuffer); }

    std::unique_ptr<QJGLTFModel> load(int version, const std::string& content, const std::string& name = "m.gltf") {
        return loadModel(version, folder.write(name, content));
    }
};

class EitherVersion : public ModelData, public testing::WithParamInterface<int> {
protected:
    // Two empty strings leave the text as it is, since an empty search matches at the start and
    // nothing is put there.
    std::unique_ptr<QJGLTFModel> loadEdited(const std::string& from, const std::string& to) {
        return load(GetParam(), replaced(GetParam() == 1 ? kVersion1 : kVersion2, from, to));
    }
};
INSTANTIATE_TEST_SUITE_P(ModelData, EitherVersion, testing::Values(1, 2));

}  // namespace

TEST_P(EitherVersion, ReadsInterleavedPositionsAndWholeValidTriangles) {
    const auto model = loadEdited("", "");
    ASSERT_TRUE(model);
    EXPECT_THAT(model->vertices, ElementsAre(Vec3f(1, 2, 3), Vec3f(4, 5, 6), Vec3f(-7, 8, 0)));
    // Of the indices 2 1 0, 0 1 3 and 0, the second triangle names a vertex beyond the three, and
    // the last index has no triangle to belong to.
    EXPECT_THAT(model->indices, ElementsAre(ElementsAre(2, 1, 0)));
    EXPECT_EQ(model->getBoundingBox(), BoundingBox(-7, 2, 0, 4, 8, 6));
}

TEST_P(EitherVersion, SkipsAPrimitiveWhoseDataIsMissingOrOutOfRange) {
    // Five positions need 4 * 16 + 12 = 76 bytes, more than the buffer has. 268435457 * 16 wraps
    // to 16 in 32 bits, and 4294967295 + 1 wraps to 0, so sums that narrow would look valid. The
    // "other" member takes over the old value, which keeps the JSON valid.
    const std::pair<const char*, const char*> cases[] = {
        {R"("count": 3)", R"("count": 5)"},
        {R"("count": 3)", R"("count": 268435457)"},
        {R"("count": 7)", R"("count": 8)"},
        {R"("byteOffset": 0)", R"("byteOffset": 4294967295)"},
        {R"("byteOffset": 1)", R"("byteOffset": 4294967295)"},
        {"5126", "5121"},
        {"POSITION", "NORMAL"},
        {R"("POSITION": )", GetParam() == 1 ? R"("POSITION": "none", "other": )" : R"("POSITION": 9, "other": )"},
        {R"("bufferView": )", GetParam() == 1 ? R"("bufferView": "none", "other": )" : R"("other": )"},
    };
    for (const auto& [from, to] : cases) {
        const auto model = loadEdited(from, to);
        ASSERT_TRUE(model) << to;
        EXPECT_TRUE(model->vertices.empty() && model->indices.empty()) << to;
    }
}

TEST_P(EitherVersion, RefusesPicturesThatWouldCrashOrHangTheDecoder) {
    using std::string_literals::operator""s;
    const auto loadWithPicture = [&](const std::string& picture) {
        folder.write("picture", picture);
        return loadEdited(
            "{", GetParam() == 1 ? R"({"images": {"a": {"uri": "picture"}},)" : R"({"images": [{"uri": "picture"}],)");
    };
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one.
    const std::string softimageHeader =
        "\x53\x80\xF6\x34" + std::string(84, '\0') + "PICT\0\x10\0\x10"s + std::string(8, '\0');

    EXPECT_TRUE(loadWithPicture(pictureFile(2)));
    // Promises 2000 * 2000 pixels of two bytes, 8 MB, and holds none of them.
    EXPECT_FALSE(loadWithPicture("P5 2000 2000 65535\n"));
    EXPECT_FALSE(loadWithPicture(softimageHeader + "\0\x08\0\xE0x"s));
    EXPECT_FALSE(loadWithPicture("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 8\n\x02\x02\0\x08"s));
}

TEST_P(EitherVersion, TakesNoMatrixFromANodeWithoutChildren) {
    // The first "children" in either text belongs to the meshed node, which still has its own
    // matrix.
    EXPECT_TRUE(loadEdited(R"("children")", R"("other")")->matrix.isIdentity());
}

TEST_F(ModelData, Version1MultipliesUpTheChainOfOnlyChildren) {
    // The x of 1 becomes 6 in "a" and 12 in "b", the short matrix of "c" changes nothing, and "d"
    // adds 3 to y. "aa" has two children and is passed over, or its factor 9 would show.
    EXPECT_EQ(Vec3f(1, 0, 0) * load(1, kVersion1)->matrix, Vec3f(12, 3, 0));

    // Makes "d" a child of "a", so the climb comes back to its start and must stop there with the
    // same result.
    const std::string cycle = replaced(kVersion1, R"(["x", "y"])", R"(["d"])");
    EXPECT_EQ(Vec3f(1, 0, 0) * load(1, cycle)->matrix, Vec3f(12, 3, 0));
}

TEST_F(ModelData, Version2TakesTheMatrixOfTheNodeAlone) {
    EXPECT_EQ(load(2, kVersion2)->matrix, Matrixf::translate(5, 0, 0));
    EXPECT_TRUE(load(2, replaced(kVersion2, kMoveAlongX, "[2, 0, 0]"))->matrix.isIdentity());
}

TEST_F(ModelData, Version2RefusesWhatWouldCrashItsParser) {
    const auto withMember = [](const std::string& member) { return replaced(kVersion2, "{", "{" + member + ","); };
    const std::string deep = withMember(R"("extras": )" + std::string(100000, '[') + std::string(100000, ']'));
    const std::string picture = withMember(R"("images": [{"bufferView": 0, "mimeType": "image/png"}])");
    // Without a URI the buffer takes its bytes from the container's binary chunk.
    const std::string embedded = replaced(kVersion2, R"(, "uri": "data.bin")", "");

    // The string opens with an escaped quote. Taking that quote for the end would make the 200
    // brackets count as nesting.
    EXPECT_TRUE(load(2, withMember(R"("extras": "\")" + std::string(200, '[') + '"'))) << "brackets in a string";
    EXPECT_FALSE(load(2, deep));
    EXPECT_FALSE(load(2, container(deep, "1234", 4), "m.glb"));
    EXPECT_FALSE(load(2, replaced(picture, R"("byteOffset": 1,)", R"("byteOffset": 2000000000,)")));
    EXPECT_FALSE(load(2, replaced(kVersion2, "data.bin", ".")));
    // The chunk is one padding byte longer than the 63 bytes the buffer states, which is allowed;
    // 56 bytes under a claim of 64 are not.
    EXPECT_TRUE(load(2, container(embedded, kBuffer + ".", 64), "m.glb"));
    EXPECT_FALSE(load(2, container(embedded, kBuffer.substr(0, 56), 64), "m.glb"));
    EXPECT_FALSE(load(2, "", "m.glb"));

    // Writing a file below it turns "folder.gltf" into a directory with the name of a model.
    folder.write("folder.gltf/file", "");
    EXPECT_FALSE(loadGltf20(folder.path("folder.gltf")));
}

TEST_F(ModelData, GathersNoMoreThanFitsInMemory) {
    QJGLTFModel10 model;
    model.scene = loadGltf10(folder.write("m.gltf", kVersion1));
    gltf10::Accessor& positions = model.scene->accessors.at("p");
    // With a stride of 1 the positions overlap, so a buffer of about 16 MB really holds 2^24 + 1
    // of them. The range check has nothing to object to, and the number of vertices alone must
    // stop the gathering.
    positions.byteStride = 1;
    positions.count = (1 << 24) + 1;
    model.scene->buffers.at("data").data.resize(positions.count + 100);

    model.initVertices();
    EXPECT_EQ(model.vertexCount, 0u);
}

TEST_F(ModelData, AnUnknownExtensionGivesAnEmptyModel) {
    // The content is valid, so the emptiness comes from the upper-case extension alone. The result
    // is a model and not null.
    const auto model = load(2, kVersion2, "m.GLTF");
    ASSERT_TRUE(model);
    EXPECT_THAT(model->vertices, IsEmpty());
}

TEST(AccessorReader, NormalisesIntegersAndSeesThroughCountsThatWrap) {
    tinygltf::Model model;
    model.buffers.emplace_back().data = {0x7F, 0x80, 0, 0};
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteLength = 2;
    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = 0;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_BYTE;
    accessor.type = TINYGLTF_TYPE_VEC2;
    accessor.normalized = true;
    const auto openWithCount = [&](size_t count) {
        accessor.count = count;
        return gltf::AccessorReader::open(model, 0);
    };

    // 0x7F is 127 and gives 1; 0x80 is -128, and -128 / 127 is cut off at -1.
    EXPECT_THAT(openWithCount(1).value().floats(), ElementsAre(1, -1));
    EXPECT_TRUE(openWithCount(1).value().fitsView());
    // Two elements need 4 bytes, which the buffer has but the 2-byte view does not, so the reader
    // opens and reports the misfit.
    EXPECT_FALSE(openWithCount(2).value().fitsView());
    // With a 64-bit size_t the count is 2^63 + 1, and twice that wraps to 2 bytes, which would
    // seem to fit.
    EXPECT_FALSE(openWithCount(SIZE_MAX / 2 + 2));
}
