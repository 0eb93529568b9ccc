// Models written by other people's exporters, from Debian's assimp-testmodels.

#include <filesystem>
#include <numeric>

#include <gmock/gmock.h>

#include "ModelFiles.h"

namespace {

// The paths below are joined to this by plain concatenation, so the closing slash has to stay. The
// tests do not skip when the models are absent: the table test then fails its assertion, and the
// directory walk throws.
const std::string kModels = "/usr/share/assimp/models/";

using SampleModels = GltfTest;

// Keeps the order of `model.indices`, so one comparison checks the number of lists, their order
// and their sizes together.
std::vector<size_t> listLengthsOf(const QJGLTFModel& model) {
    std::vector<size_t> lengths;
    for (const auto& list : model.indices) lengths.push_back(list.size());
    return lengths;
}

}  // namespace

TEST_F(SampleModels, GiveTheirVerticesAndIndexLists) {
    const std::string modes = "glTF2/glTF-Asset-Generator/Mesh_PrimitiveMode/Mesh_PrimitiveMode_";
    // Each row gives the version asked for, the file, the expected vertex count and the expected
    // length of each index list. `{}` expects no list at all, whereas `{0}` expects one list that
    // is present but empty.
    const std::tuple<int, std::string, size_t, std::vector<size_t>> cases[] = {
        {1, "glTF/BoxTextured-glTF/BoxTextured.gltf", 24, {36}},
        {1, "glTF/BoxTextured-glTF-Embedded/BoxTextured.gltf", 24, {36}},
        {1, "glTF/BoxTextured-glTF-MaterialsCommon/BoxTextured.gltf", 24, {36}},
        {1, "glTF/TwoBoxes/TwoBoxes.gltf", 24, {36}},
        {1, "glTF/CesiumMilkTruck/CesiumMilkTruck.gltf", 2978, {2304, 5232, 168, 864}},
        {1, "glTF/IncorrectVertexArrays/Cube_v1.gltf", 0, {}},
        {2, "glTF/TwoBoxes/TwoBoxes.gltf", 0, {}},
        {2, "glTF2/BoxTextured-glTF/BoxTextured.gltf", 24, {36}},
        {2, "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb", 24, {36}},
        {2, "glTF2/simple_skin/simple_skin.gltf", 10, {24}},
        {2, "glTF2/IndexOutOfRange/IndexOutOfRange.gltf", 24, {33}},
        {2, "glTF2/IndexOutOfRange/AllIndicesOutOfRange.gltf", 24, {0}},
        {2, "glTF2/IncorrectVertexArrays/Cube.gltf", 107, {36, 33}},
        {2, "glTF2/BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", 24, {}},
        {2, "glTF2/RecursiveNodes/RecursiveNodes.gltf", 0, {}},
        {2, modes + "06.gltf", 0, {}},
        {2, modes + "07.gltf", 1024, {}},
        {2, modes + "15.gltf", 4, {6}},
    };
    for (const auto& [version, name, vertexCount, listLengths] : cases) {
        SCOPED_TRACE(name);
        const auto model = loadModel(version, kModels + name);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->getVersion(), version);
        EXPECT_EQ(model->vertexCount, vertexCount);
        EXPECT_EQ(listLengthsOf(*model), listLengths);
    }
    // The table loads this very file as version 2, so the refusal comes from the version asked for
    // and not from the file.
    EXPECT_FALSE(loadModel(1, kModels + "glTF2/BoxTextured-glTF/BoxTextured.gltf"));
    EXPECT_FALSE(loadModel(2, kModels + "glTF2/MissingBin/BoxTextured.gltf"));
}

TEST_F(SampleModels, LaterMeshesIndexTheirOwnVertices) {
    const auto truck = loadModel(1, kModels + "glTF/CesiumMilkTruck/CesiumMilkTruck.gltf");
    ASSERT_TRUE(truck);
    // Indices count through the vertices of the whole model. If a later mesh kept numbers that
    // start at 0, the second list would hold values below 586.
    EXPECT_THAT(truck->indices.at(1), testing::Each(testing::Ge(586U)));

    const auto engine = loadModel(2, kModels + "glTF2/2CylinderEngine-glTF-Binary/2CylinderEngine.glb");
    ASSERT_TRUE(engine);
    const auto lengths = listLengthsOf(*engine);
    EXPECT_EQ(engine->vertexCount, 55843U);
    // The start value is a `size_t` because `std::accumulate` adds in the type of its start value;
    // a plain 0 would sum in `int`.
    EXPECT_EQ(std::accumulate(lengths.begin(), lengths.end(), size_t{0}), 227190U);
    // 55842 is the last valid index for 55843 vertices, so the last list has to reach the very end
    // of the vertex array.
    EXPECT_THAT(engine->indices.back(), testing::Contains(55842U));
}

TEST_F(SampleModels, EveryFileLoadsWithValidIndicesOrIsRefused) {
    int loaded = 0;
    for (const char* samples : {"glTF", "glTF2"}) {
        // The walk also yields directories and whatever else lies beside the models, and each is
        // tried as both versions. The loader has to refuse such paths rather than fail on them.
        for (const auto& file : std::filesystem::recursive_directory_iterator(kModels + samples)) {
            for (const int version : {1, 2}) {
                const auto model = loadModel(version, file.path());
                // Refused files and models without vertices are passed over and do not count as
                // loaded.
                if (!model || model->vertices.empty()) continue;
                ++loaded;
                EXPECT_THAT(model->indices, testing::Each(testing::Each(testing::Lt(model->vertexCount)))) << file;
            }
        }
    }
    // Keeps the test from passing on nothing: a loader that refused every file would never reach
    // the check in the loop. A file that loads as both versions counts twice.
    EXPECT_GT(loaded, 30);
}
