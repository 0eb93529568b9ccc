/*
 * Turns a tinygltf model into buffers, textures, node transforms, skins and animations, and draws
 * its nodes with one shader program. The state vectors run parallel to the model's own, so that an
 * index from the document finds its state directly. For each frame, animation rewrites either node
 * transforms or joint matrices, and drawing reads them on the way from node to primitive to
 * material. The attribute locations must be filled in before the buffers are uploaded, since the
 * upload takes them.
 */
#include "render/gltf/QJGLTFModelNodeRender202.h"

#include <type_traits>
#include <utility>

#include <tiny_gltf.h>

#include "gltf/Lookup.h"

using gltf::lookUp;

namespace {

using Program = QJGLTFShader202;

GltfPicture pictureOf(const tinygltf::Image& image) {
    return {image.width, image.height, image.component, image.bits, image.image};
}

}  // namespace

// The cast yields null for model data of another class. hasDocument reports that, and model() may
// be called only when it holds.
QJGLTFModelNodeRender202::QJGLTFModelNodeRender202(QJGLTFModelNode* node)
    : QJGLTFModelNodeRender20(node), data_(dynamic_cast<const QJGLTFModel20*>(node->getGLTFModelData())) {}

void QJGLTFModelNodeRender202::initShader() {
    shader_ = acquireShader(QJ_SHADER_GLTF_2);
}

void QJGLTFModelNodeRender202::initShaderExt() {
    programState_ = {{"POSITION", kPositionAttribute},    {"NORMAL", kNormalAttribute},
                     {"TEXCOORD_0", Program::kTexCoord0}, {"TEXCOORD_1", Program::kTexCoord1},
                     {"TANGENT", Program::kTangent},      {"JOINTS_0", Program::kJoint},
                     {"WEIGHTS_0", Program::kWeight}};
}

void QJGLTFModelNodeRender202::initBuffers() {
    // Without this, a second call would put the new meshes behind the old ones, and indices would
    // find the old.
    releaseBuffers();
    buffers_.emplace(model());
    for (const tinygltf::Mesh& mesh : model().meshes) {
        // Added even if no primitive makes it in, so that later meshes keep their index.
        QJGLTFMeshState& primitives = meshStates_.emplace_back();
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            const tinygltf::Material* material = lookUp(model().materials, primitive.material);
            // With three materials, index 5 skips the primitive, while -1, or any index in a model
            // without materials, draws it with none of its own.
            if (!material && primitive.material >= 0 && !model().materials.empty()) continue;
            auto geometry = buffers_->upload(primitive.attributes, primitive.indices, primitive.mode, programState_);
            if (geometry) primitives.push_back({std::move(*geometry), material});
        }
    }
    nodeStates_.clear();
    for (const tinygltf::Node& node : model().nodes) {
        nodeStates_.push_back({hasMatrix(node) ? std::nullopt : std::optional(NodePose(node)), calcMatrix(node)});
    }
    drawnNodes_ = drawnNodesOf(model());
}

void QJGLTFModelNodeRender202::releaseBuffers() {
    // With no drawn nodes left, drawScene does nothing and cannot index the emptied mesh states.
    drawnNodes_.clear();
    meshStates_.clear();
    buffers_.reset();
}

void QJGLTFModelNodeRender202::initTexture() {
    textureStates_.clear();
    for (const tinygltf::Texture& texture : model().textures) {
        const tinygltf::Image* image = lookUp(model().images, texture.source);
        // A texture without an image still gets an empty entry, which passTexture takes for
        // absent.
        textureStates_.push_back(
            image ? makeGltfTexture(node().getView(), texture.name, pictureOf(*image), {GL_REPEAT, GL_LINEAR})
                  : QJGLTFTextureState());
    }
}

void QJGLTFModelNodeRender202::initSkin() {
    // Of several nodes with one skin, the last decides.
    std::vector<const tinygltf::Node*> skinnedNodes(model().skins.size());
    for (const tinygltf::Node& node : model().nodes) {
        if (lookUp(skinnedNodes, node.skin)) skinnedNodes[node.skin] = &node;
    }
    const std::vector<int> parents = parentsOf(model());
    skinStates_.clear();
    for (const tinygltf::Node* node : skinnedNodes) {
        // A skin that no node uses, or that create turns down, keeps an empty entry and does not
        // count for hasSkins_.
        skinStates_.push_back(node ? QJGLTFSkinState20::create(model(), *node, parents) : std::nullopt);
        hasSkins_ = hasSkins_ || skinStates_.back();
    }
}

void QJGLTFModelNodeRender202::initAnimation() {
    animationStates_ = QJGLTFAnimationState20::allOf(model());
}

float QJGLTFModelNodeRender202::takeFrameTime() {
    if (animationStates_.empty()) return 0;
    const std::clock_t now = std::clock();
    // Unsigned, since a 32-bit clock wraps after some 36 minutes.
    using Ticks = std::make_unsigned_t<std::clock_t>;
    // The first call has no earlier reading and gives 0. With a 32-bit clock, going from
    // 4294967000 to 704 gives 1000 ticks, as the unsigned difference wraps too.
    const Ticks ticks = static_cast<Ticks>(now) - static_cast<Ticks>(std::exchange(lastClock_, now).value_or(now));
    return static_cast<float>(static_cast<double>(ticks) / CLOCKS_PER_SEC);
}

void QJGLTFModelNodeRender202::updateAnimation(float seconds) {
    if (animationStates_.empty()) return;
    if (hasSkins_) {
        updateSkeletalAnimation(seconds);
    } else {
        updateKeyFrameAnimation(seconds);
    }
}

void QJGLTFModelNodeRender202::updateKeyFrameAnimation(float seconds) {
    // The pose keeps what other channels have set, so a rotation after a translation adds to it,
    // and the matrix is built from both.
    const auto moveNode = [this](int index, TargetPath path, const Vec4f& value) {
        NodeState& node = nodeStates_[index];
        if (!node.pose) return;
        node.pose->set(path, value);
        node.transform = node.pose->matrix();
    };
    for (QJGLTFAnimationState20& animation : animationStates_) animation.play(seconds, moveNode);
}

void QJGLTFModelNodeRender202::updateSkeletalAnimation(float seconds) {
    const auto moveJoint = [this](int node, TargetPath path, const Vec4f& value) {
        // One node may be a joint of several skins, so each is told.
        for (auto& skin : skinStates_) {
            if (skin) skin->update(node, path, value);
        }
    };
    for (QJGLTFAnimationState20& animation : animationStates_) animation.play(seconds, moveJoint);
    // The matrices depend on joints further up, so they are built once, after all channels have
    // been applied.
    for (auto& skin : skinStates_) {
        if (skin) skin->refresh();
    }
}

void QJGLTFModelNodeRender202::drawScene(const Matrixf& modelView) {
    // The left factor acts first: a point goes through the node's transform, then the upright
    // matrix, then the view.
    const Matrixf uprightModelView = data_->uprightMatrix() * modelView;
    for (const int index : drawnNodes_) drawNode(index, uprightModelView);
}

void QJGLTFModelNodeRender202::drawNode(int index, const Matrixf& uprightModelView) {
    const tinygltf::Node& node = model().nodes[index];
    shader_->set(Program::kModelViewMatrix, nodeStates_[index].transform * uprightModelView);

    const auto* skin = lookUp(skinStates_, node.skin);
    const bool isSkinned = skin && *skin;
    // Set for unskinned nodes as well, or the flag of the node drawn before would stay.
    shader_->set(Program::kHasJoint, isSkinned);
    if (isSkinned) shader_->set(Program::kJointMat, (*skin)->jointMatrices());

    for (const Primitive& primitive : meshStates_[node.mesh]) drawPrimitive(primitive);
}

void QJGLTFModelNodeRender202::drawPrimitive(const Primitive& primitive) {
    primitive.geometry.bindVBOs();
    if (primitive.material) passUniforms(*primitive.material);
    primitive.geometry.drawElements();
}

void QJGLTFModelNodeRender202::passUniforms(const tinygltf::Material& material) {
    const tinygltf::PbrMetallicRoughness& pbr = material.pbrMetallicRoughness;
    // Counts only the textures present: with just a base colour and a normal map, they take units
    // 0 and 1.
    int unit = 0;
    const auto pass = [&](Program::Slot setSlot, const auto& use) {
        passTexture(setSlot, use.index, use.texCoord, unit);
    };
    pass(Program::kBaseColorTextureSet, pbr.baseColorTexture);
    pass(Program::kMetallicRoughnessTextureSet, pbr.metallicRoughnessTexture);
    pass(Program::kNormalTextureSet, material.normalTexture);
    pass(Program::kOcclusionTextureSet, material.occlusionTexture);
    pass(Program::kEmissiveTextureSet, material.emissiveTexture);

    // All factors are set for each material, because uniforms keep their values from one draw to
    // the next.
    shader_->set(Program::kBaseColorFactor, gltf::vectorOr(pbr.baseColorFactor, Program::kDefaultBaseColor));
    shader_->set(Program::kMetallicFactor, static_cast<float>(pbr.metallicFactor));
    shader_->set(Program::kRoughnessFactor, static_cast<float>(pbr.roughnessFactor));
    shader_->set(Program::kNormalScale, static_cast<float>(material.normalTexture.scale));
    shader_->set(Program::kOcclusionStrength, static_cast<float>(material.occlusionTexture.strength));
    shader_->set(Program::kEmissiveFactor, gltf::vectorOr(material.emissiveFactor, Program::kDefaultEmission));
    shader_->set(Program::kIsDoubleSided, material.doubleSided);
}

void QJGLTFModelNodeRender202::passTexture(QJGLTFShader20::Slot setSlot, int texture, int texCoord, int& unit) {
    const size_t presenceSlot = setSlot + 1;
    const size_t samplerSlot = setSlot + 2;
    const QJGLTFTextureState* state = lookUp(textureStates_, texture);
    const bool isPresent = state && *state;
    // Set before leaving, so that the flag of an earlier material's texture does not stay.
    shader_->set(presenceSlot, isPresent);
    if (!isPresent) return;

    shader_->set(setSlot, texCoord);
    // Binding acts on the active unit, so this has to come first.
    glActiveTexture(GL_TEXTURE0 + unit);
    state->bind();
    shader_->set(samplerSlot, unit++);
}
