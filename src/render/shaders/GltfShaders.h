#pragma once

// The programs that draw glTF models. Those that a glTF 1.0 document brings along are never compiled.

#include <map>
#include <string>

#include "render/shaders/QJShader20.h"

/// Attribute locations by name.
using AttributeLocations = std::map<std::string, GLuint>;

/// Both programs number their slots alike, so that a model can be placed without knowing its version.
class QJGLTFShader20 : public QJShader20 {
public:
    enum Slot {
        kProjectionMatrix,
        kModelViewMatrix,
        kNormalMatrix,
        // glTF 1.0 only
        kEmission,
        kSpecular,
        kShininess,
        // glTF 2.0 only
        kLightPosition,
        kHasJoint,
        kJointMat,
        kBaseColorTextureSet,
        kHasBaseColorTexture,
        kBaseColorTexture,
        kMetallicRoughnessTextureSet,
        kHasMetallicRoughnessTexture,
        kMetallicRoughnessTexture,
        kNormalTextureSet,
        kHasNormalTexture,
        kNormalTexture,
        kOcclusionTextureSet,
        kHasOcclusionTexture,
        kOcclusionTexture,
        kEmissiveTextureSet,
        kHasEmissiveTexture,
        kEmissiveTexture,
        kBaseColorFactor,
        kMetallicFactor,
        kRoughnessFactor,
        kNormalScale,
        kOcclusionStrength,
        kEmissiveFactor,
        kIsDoubleSided,
        // glTF 1.0 only
        kIsHighlight,
        kHighLightColor,
        kIsMask,
        kMaskColor,
        kSlotCount,
    };

    /// For the techniques of a glTF 1.0 document, which go by GLSL name. Empty for the 2.0 program.
    [[nodiscard]] const AttributeLocations& attribNameMap() const { return attribNameMap_; }
    [[nodiscard]] const std::map<std::string, Slot>& uniformNameMap() const { return uniformNameMap_; }

protected:
    using QJShader20::QJShader20;

    AttributeLocations attribNameMap_;
    std::map<std::string, Slot> uniformNameMap_;
};

/// glTF 1.0: one picture under fixed lights, with highlight and mask.
class QJGLTFShader201 final : public QJGLTFShader20 {
public:
    QJGLTFShader201();
};

/// glTF 2.0: the base colour, unlit, on a mesh that may be skinned.
class QJGLTFShader202 final : public QJGLTFShader20 {
public:
    // The factors of glTF's default material, which a material's missing members take too.
    static inline const Vec4f kDefaultBaseColor{1, 1, 1, 1};
    static constexpr float kDefaultMetallic = 1;
    static constexpr float kDefaultRoughness = 1;
    static constexpr float kDefaultNormalScale = 1;
    static constexpr float kDefaultOcclusionStrength = 1;
    static inline const Vec3f kDefaultEmission{0, 0, 0};

    /// Besides position and normal. The first texture coordinate is not where the other programs have it.
    enum AttributeLocation : GLuint { kTexCoord0 = 4, kTexCoord1, kTangent, kJoint, kWeight };
    /// The length of `kJointMat`.
    static constexpr size_t kMaxJoints = 30;

    QJGLTFShader202();

private:
    /// glTF's default material: white, without textures, metallic and rough, not emissive. A primitive without a
    /// material draws with the uniforms of the draw before it, and this is what the first such draw finds.
    void initUniforms() override;
};
