#pragma once

#include <ctime>
#include <optional>
#include <vector>

#include "render/gltf/GltfGeometry.h"
#include "render/gltf/GltfTexture.h"
#include "render/gltf/QJGLTFAnimationState20.h"
#include "render/gltf/QJGLTFModelNodeRender20.h"
#include "render/gltf/QJGLTFSkinState20.h"

namespace tinygltf {
struct Material;
}

/// Draws the default scene of a glTF 2.0 model and plays all its animations, by the processor clock.
///
/// A node is drawn with its own transform alone: it does not inherit its parent's.
class QJGLTFModelNodeRender202 final : public QJGLTFModelNodeRender20 {
public:
    explicit QJGLTFModelNodeRender202(QJGLTFModelNode* node);

    void initShader() override;
    void initShaderExt() override;
    void initBuffers() override;
    /// Named textures are shared by name with all else that the view shows. The model's samplers are not read.
    void initTexture() override;
    void initSkin() override;
    void initAnimation() override;
    void releaseBuffers() override;

    /// Moves the joints of a model that has skins, and the nodes of any other.
    void updateAnimation(float seconds) override;

private:
    struct Primitive {
        GltfGeometry geometry;
        /// Without one, the primitive takes on the look of what was drawn before it.
        const tinygltf::Material* material;
    };

    /// The primitives that can be drawn.
    using QJGLTFMeshState = std::vector<Primitive>;
    /// By semantic.
    using QJGLTFProgramStateExt20 = AttributeLocations;

    struct NodeState {
        /// Empty for a node that has a matrix, which no animation overrides.
        std::optional<NodePose> pose;
        Matrixf transform;
    };

    [[nodiscard]] bool hasDocument() const override { return data_ && data_->model; }
    [[nodiscard]] const tinygltf::Model& model() const { return *data_->model; }

    float takeFrameTime() override;
    void updateKeyFrameAnimation(float seconds);
    void updateSkeletalAnimation(float seconds);

    void drawScene(const Matrixf& modelView) override;
    void drawNode(int index, const Matrixf& uprightModelView);
    void drawPrimitive(const Primitive& primitive);
    void passUniforms(const tinygltf::Material& material);
    /// Binds the texture on `unit` and advances that, unless the texture is absent. `setSlot` is the first of the
    /// texture's three slots.
    void passTexture(QJGLTFShader20::Slot setSlot, int texture, int texCoord, int& unit);

    const QJGLTFModel20* data_;
    QJGLTFProgramStateExt20 programState_;
    std::optional<GltfBuffers<tinygltf::Model, int>> buffers_;
    std::vector<int> drawnNodes_;
    bool hasSkins_ = false;
    std::vector<QJGLTFAnimationState20> animationStates_;
    std::optional<std::clock_t> lastClock_;

    // Each by its index in the model.
    std::vector<QJGLTFMeshState> meshStates_;
    std::vector<NodeState> nodeStates_;
    std::vector<QJGLTFTextureState> textureStates_;
    std::vector<std::optional<QJGLTFSkinState20>> skinStates_;
};
