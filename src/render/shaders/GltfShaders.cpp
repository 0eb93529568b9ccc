/*
 * Describes the two glTF programs over one common slot numbering. Each takes the full name table
 * and blanks the slots that belong to the other version, so a slot number means the same in both.
 * The 1.0 program also offers its attributes and uniforms by GLSL name, and the 2.0 program sets
 * default material values. Neither constructor calls initProgram().
 */
#include "render/shaders/GltfShaders.h"

#include <iterator>

#include "ShaderSources.h"
#include "render/gl/VertexAttributes.h"

namespace {

/// By slot.
constexpr const char* kUniformNames[] = {"u_projectionMatrix",
                                         "u_modelViewMatrix",
                                         "u_normalMatrix",
                                         "u_emission",
                                         "u_specular",
                                         "u_shininess",
                                         "u_lightPosition",
                                         "u_hasJoint",
                                         "u_jointMat",
                                         "u_baseColorTextureSet",
                                         "u_hasBaseColorTexture",
                                         "u_baseColorTexture",
                                         "u_metallicRoughnessTextureSet",
                                         "u_hasMetallicRoughnessTexture",
                                         "u_metallicRoughnessTexture",
                                         "u_normalTextureSet",
                                         "u_hasNormalTexture",
                                         "u_normalTexture",
                                         "u_occlusionTextureSet",
                                         "u_hasOcclusionTexture",
                                         "u_occlusionTexture",
                                         "u_emissiveTextureSet",
                                         "u_hasEmissiveTexture",
                                         "u_emissiveTexture",
                                         "u_baseColorFactor",
                                         "u_metallicFactor",
                                         "u_roughnessFactor",
                                         "u_normalScale",
                                         "u_occlusionStrength",
                                         "u_emissiveFactor",
                                         "u_isDoubleSided",
                                         "u_IsHighlight",
                                         "u_HighLightColor",
                                         "u_IsMask",
                                         "u_MaskColor"};
// Catches a name or slot added on one side only. It does not notice two entries swapped, so the
// order still has to be kept by hand.
static_assert(std::size(kUniformNames) == QJGLTFShader20::kSlotCount);

// Returns one entry per slot, with null where the given program has no such uniform. Blanking
// instead of erasing keeps the later slots at their index.
std::vector<const char*> uniformsOf(QJShaderType program) {
    std::vector<const char*> names(std::begin(kUniformNames), std::end(kUniformNames));
    // Starts at slot 3, so the three matrices before it keep their names in both programs.
    for (size_t slot = QJGLTFShader20::kEmission; slot < names.size(); ++slot) {
        // The 2.0 slots must stay one unbroken run in the enum, here 6 to 30, for this range test
        // to hold.
        const bool isOfVersion2 = slot >= QJGLTFShader20::kLightPosition && slot <= QJGLTFShader20::kIsDoubleSided;
        // Blanks a slot when its version and the program's disagree. For the 2.0 program,
        // kHasJoint (7) is in the range and stays, while kEmission (3) and kIsHighlight (31) lie
        // outside it and become null. For the 1.0 program it is the other way round.
        if (isOfVersion2 != (program == QJ_SHADER_GLTF_2)) names[slot] = nullptr;
    }
    return names;
}

}  // namespace

QJGLTFShader201::QJGLTFShader201()
    : QJGLTFShader20(QJ_SHADER_GLTF_1, {kGLTFShader201_Vertex,
                                        kGLTFShader201_Fragement,
                                        {{kPositionAttribute, "a_position"},
                                         {kNormalAttribute, "a_normal"},
                                         {kTextureCoordAttribute, "a_texcoord0"}},
                                        uniformsOf(QJ_SHADER_GLTF_1)}) {
    // Both maps are filled from the description alone, so they can be read before the program is
    // built.
    for (const auto& [location, name] : description().attributes) attribNameMap_[name] = location;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The null check is needed because a std::string key cannot be made from a null pointer.
        // What remains are ten names: the three matrices, slots 3 to 5 and slots 31 to 34.
        if (const char* name = description().uniforms[slot]) uniformNameMap_[name] = static_cast<Slot>(slot);
    }
}

// The texture coordinates, tangent, joint and weight take locations 4 to 8, so buffers have to be
// bound by this class's enum and not by kTextureCoordAttribute.
QJGLTFShader202::QJGLTFShader202()
    : QJGLTFShader20(QJ_SHADER_GLTF_2, {kGLTFShader202_Vertex,
                                        kGLTFShader202_Fragement,
                                        {{kPositionAttribute, "a_position"},
                                         {kNormalAttribute, "a_normal"},
                                         {kTexCoord0, "a_texcoord0"},
                                         {kTexCoord1, "a_texcoord1"},
                                         {kTangent, "a_tangent"},
                                         {kJoint, "a_joint"},
                                         {kWeight, "a_weight"}},
                                        uniformsOf(QJ_SHADER_GLTF_2)}) {}

void QJGLTFShader202::initUniforms() {
    // Uniform values go to the program in use, so this one has to be bound before the first set().
    use();
    // Only the presence flags are cleared. The joint flag and the texture sets are not written
    // here and start from the zero that linking gives them.
    for (const Slot presence : {kHasBaseColorTexture, kHasMetallicRoughnessTexture, kHasNormalTexture,
                                kHasOcclusionTexture, kHasEmissiveTexture}) {
        set(presence, false);
    }
    set(kBaseColorFactor, kDefaultBaseColor);
    set(kMetallicFactor, kDefaultMetallic);
    set(kRoughnessFactor, kDefaultRoughness);
    set(kNormalScale, kDefaultNormalScale);
    set(kOcclusionStrength, kDefaultOcclusionStrength);
    set(kEmissiveFactor, kDefaultEmission);
    set(kIsDoubleSided, false);
}
