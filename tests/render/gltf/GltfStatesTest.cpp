/*
 * Checks, without drawing, the values that the glTF renderer computes from a model: sampled
 * animation keys, joint matrices, converted pictures and texture settings. The models are built in
 * memory, field by field, and several are made hostile in size or shape to show that the work
 * stays bounded. A sampler and a skin are created from such a model and then asked for their
 * results.
 */
#include <gmock/gmock.h>

#include "gltf/ModelFiles.h"
#include "render/gltf/GltfTexture.h"
#include "render/gltf/QJGLTFAnimationState20.h"
#include "render/gltf/QJGLTFSkinState20.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Adds an accessor of floats and returns its index.
int addFloats(tinygltf::Model& model, const std::vector<float>& numbers) {
    const std::string bytes = bytesOf(numbers);
    // One index serves the buffer, its view and the accessor, so a model has to get all three
    // through this function alone.
    const int index = static_cast<int>(model.accessors.size());
    model.buffers.emplace_back().data.assign(bytes.begin(), bytes.end());
    model.bufferViews.emplace_back().buffer = index;
    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = index;
    accessor.componentType = gltf::kFloat;
    accessor.type = gltf::kScalar;
    accessor.count = numbers.size();
    return index;
}

TEST(GltfAnimation, ASamplerBlendsBetweenItsKeysAndWrapsAtItsEnd) {
    constexpr float kNoValue = -1;
    const struct {
        const char* what;
        std::vector<float> times, values, steps, expected;
        const char* interpolation = "STEP";
    } cases[] = {
        {"wraps to before its start",
         {1, 3},
         {10, 30},
         {0.5f, 1.5f, 1, 0.5f, 0.5f},
         {kNoValue, 20, kNoValue, kNoValue, 10}},
        {"several rounds in a step", {0, 1, 2}, {0, 10, 0}, {6.5f, 1.25f}, {5, 2.5f}},
        {"cubic spline", {0, 2}, {99, 10, 99, 99, 30, 99}, {1}, {20}, "CUBICSPLINE"},
        {"cubic spline without tangents", {0, 2}, {10, 30}, {1}, {kNoValue}, "CUBICSPLINE"},
        {"no key", {}, {}, {1}, {kNoValue}},
        {"one key", {1}, {10}, {1, 1}, {kNoValue, kNoValue}},
        {"ends at 0", {-1, 0}, {10, 30}, {0, 1}, {kNoValue, kNoValue}},
        {"out of order", {0, 3, 2}, {10, 20, 30}, {1}, {kNoValue}},
        {"not a number", {0, NAN, 2}, {10, 20, 30}, {1}, {kNoValue}},
    };
    for (const auto& each : cases) {
        tinygltf::Model model;
        tinygltf::AnimationSampler keys;
        keys.input = addFloats(model, each.times);
        keys.output = addFloats(model, each.values);
        keys.interpolation = each.interpolation;

        // The sampler adds up the steps it is given, so each case needs a new one. In the first
        // case the time runs 0.5, 2, 3, which wraps to 0, then 0.5 and 1. Before the key at 1
        // there is no value; at 2 the blend of 10 and 30 is 20, even though STEP is named. A step
        // of 6.5 over keys ending at 2 wraps to 0.5.
        QJGLTFAnimationSamplerState20 sampler(model, keys);
        std::vector<float> sampled;
        for (const float step : each.steps)
            sampled.push_back(sampler.interpolation(step).value_or(Vec4f(kNoValue, 0, 0, 0)).x());
        EXPECT_EQ(sampled, each.expected) << each.what;
    }
}

TEST(GltfAnimation, OneThatWouldFillTheMemoryIsLeftOut) {
    tinygltf::Model model;
    tinygltf::AnimationSampler keys;
    // One accessor feeds each sampler, so the model stays small while 200 samplers ask for 20
    // million keys. The second animation asks for 200000 and is kept.
    keys.input = keys.output = addFloats(model, std::vector<float>(100000, 1));
    model.animations.resize(2);
    model.animations[0].samplers.assign(200, keys);
    model.animations[1].samplers.assign(2, keys);
    EXPECT_EQ(QJGLTFAnimationState20::allOf(model).size(), 1U);
}

TEST(GltfSkin, ALongChainGivesThirtyMatricesInTheFrameOfTheSkinnedNode) {
    constexpr int kNodeCount = 100000;
    tinygltf::Model model;
    model.nodes.resize(kNodeCount);
    model.skins.resize(1);
    model.scenes.emplace_back().nodes = {0};
    model.meshes.resize(1);
    for (int node = 0; node + 1 < kNodeCount; ++node) {
        // The child is listed twice, so a walk that followed both entries would double its work at
        // each level.
        model.nodes[node].children = {node + 1, node + 1};
        model.nodes[node].translation = {1, 0, 0};
        model.skins[0].joints.push_back(node);
    }
    tinygltf::Node& skinned = model.nodes.back();
    skinned.mesh = skinned.skin = 0;
    skinned.translation = {0, 5, 0};

    EXPECT_THAT(drawnNodesOf(model), ElementsAre(kNodeCount - 1));
    const auto skin = QJGLTFSkinState20::create(model, skinned, parentsOf(model));
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->jointMatrices().size(), 30U);
    // The last of the 30 joints adds up 30 steps in x. Only the skinned node's own translation of
    // 5 is taken off, not the 99999 steps of the nodes above it.
    EXPECT_EQ(skin->jointMatrices().back().getTrans(), Vec3d(30, -5, 0));

    // Each of these joints would walk the whole chain.
    model.skins[0].joints.assign(kNodeCount, kNodeCount - 1);
    EXPECT_FALSE(QJGLTFSkinState20::create(model, skinned, parentsOf(model)));
}

TEST(GltfTexture, EveryPictureBecomesRgba) {
    const auto rgba = [](int width, int channels, int bits, const std::vector<unsigned char>& bytes) {
        return GltfPicture{width, 1, channels, bits, bytes}.toRgba();
    };
    EXPECT_THAT(rgba(2, 1, 8, {1, 2}), ElementsAre(1, 1, 1, 255, 2, 2, 2, 255));
    EXPECT_THAT(rgba(1, 2, 8, {1, 2}), ElementsAre(1, 1, 1, 2));
    EXPECT_THAT(rgba(2, 3, 8, {1, 2, 3, 4, 5, 6}), ElementsAre(1, 2, 3, 255, 4, 5, 6, 255));
    // Of each 16-bit pair the second byte is kept, which is the high one in little-endian order.
    EXPECT_THAT(rgba(1, 4, 16, {9, 1, 9, 2, 9, 3, 9, 4}), ElementsAre(1, 2, 3, 4));
    // Two pixels of three channels need 6 bytes; with 5 the result is empty, as it is for negative
    // sizes.
    EXPECT_THAT(rgba(2, 3, 8, {1, 2, 3, 4, 5}), IsEmpty());
    EXPECT_THAT(rgba(-1, -1, -1, {}), IsEmpty());
}

// In OpenGL ES 2 a texture whose sides are not powers of two is incomplete, and samples as black,
// when it repeats or uses mipmaps. Both settings are therefore replaced, while a plain filter is
// kept.
TEST(GltfTexture, APictureOfAnOddSizeIsClampedWhereItWouldDrawBlack) {
    TextureSampling mipmapped(GL_CLAMP_TO_EDGE, GL_NEAREST);
    EXPECT_EQ(drawableSampling(mipmapped, false).minFilter, GL_NEAREST);
    mipmapped.minFilter = GL_LINEAR_MIPMAP_NEAREST;
    EXPECT_EQ(drawableSampling(mipmapped, true).minFilter, GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_EQ(drawableSampling(mipmapped, false).minFilter, GL_LINEAR);
    EXPECT_EQ(drawableSampling({GL_REPEAT, GL_LINEAR}, false).wrapT, GL_CLAMP_TO_EDGE);
}

}  // namespace
