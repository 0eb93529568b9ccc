#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/gltf/GltfGeometry.h"
#include "render/gltf/GltfTexture.h"
#include "render/gltf/QJGLTFModelNodeRender20.h"

namespace gltf10 {
struct Material;
}

/// Draws every mesh of a glTF 1.0 document, without the transforms of its nodes.
class QJGLTFModelNodeRender201 final : public QJGLTFModelNodeRender20 {
public:
    using QJGLTFModelNodeRender20::QJGLTFModelNodeRender20;

    void initShader() override;
    void initShaderExt() override;
    void initBuffers() override;
    /// Textures are shared by image id with all else that the view shows.
    void initTexture() override;
    void releaseBuffers() override;

private:
    /// What the built-in program makes of a technique.
    struct QJGLTFProgramStateExt10 {
        /// By semantic.
        AttributeLocations attributeLocations;
        /// By parameter name.
        std::map<std::string, QJGLTFShader20::Slot> uniformSlots;
    };

    struct Material {
        std::vector<std::pair<QJGLTFShader20::Slot, float>> numbers;
        std::vector<std::pair<QJGLTFShader20::Slot, Vec4f>> vectors;
        /// By texture unit.
        std::vector<const QJGLTFTextureState*> textures;
    };

    struct Primitive {
        GltfGeometry geometry;
        Material material;
    };

    [[nodiscard]] const gltf10::Scene* document() const;
    [[nodiscard]] bool hasDocument() const override { return document() != nullptr; }
    Material resolve(const gltf10::Material& material, const QJGLTFProgramStateExt10& program);

    void drawScene(const Matrixf& modelView) override;
    void drawPrimitive(const Primitive& primitive);

    /// By technique id.
    std::map<std::string, QJGLTFProgramStateExt10> programStates_;
    /// By texture id: those that a material names. One that cannot be uploaded stays empty.
    std::map<std::string, QJGLTFTextureState> textureStates_;
    /// Binds none.
    QJGLTFTextureState noTexture_;
    std::optional<GltfBuffers<gltf10::Scene, std::string>> buffers_;
    std::vector<Primitive> primitives_;
};
