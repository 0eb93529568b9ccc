/*
 * Describes the programs for rooms and floor slabs to the shader base class: sources, attribute
 * locations and uniform names. A uniform's place in the name list is its slot number, so the lists
 * here and the enums in the header must change together.
 */
#include "render/shaders/AreaShaders.h"

#include "ShaderSources.h"
#include "render/gl/VertexAttributes.h"

namespace {

// The five shared names fill slots 0 to 4, so the first own name lands on kFirstOwnSlot, which is
// 5. For the room shadow program that puts uSampler at 7 and uLightSpaceProjView at 8.
std::vector<const char*> afterSharedUniforms(const std::vector<const char*>& own) {
    std::vector<const char*> names{"u_ModelViewProjectionMatrix", "u_Texture", "u_IsTexture", "u_IsTop", "u_TopColor"};
    for (const char* name : own) names.push_back(name);
    return names;
}

}  // namespace

QJAreaShader20::QJAreaShader20(QJShaderType type, const char* vertexSource, const char* fragmentSource,
                               const std::vector<const char*>& ownUniforms)
    : QJShader20(type, {vertexSource,
                        fragmentSource,
                        {{kPositionAttribute, "a_Position"},
                         {kColorAttribute, "a_Color"},
                         {kTextureCoordAttribute, "a_TextureCoord"}},
                        afterSharedUniforms(ownUniforms)}) {}

QJModelShader20::QJModelShader20()
    : QJAreaShader20(QJ_SHADER_MODEL, kModelShader20_Vertex, kModelShader20_Fragement,
                     {"u_IsLine", "u_LineColor", "u_IsBatch"}) {
    // Called here and in the other constructors marked as built at once; the two extent
    // constructors do not call it.
    initProgram();
}

QJModelBatchShader20::QJModelBatchShader20()
    : QJAreaShader20(QJ_SHADER_MODEL_BATCH, kModelBatchShader20_Vertex, kModelBatchShader20_Fragement,
                     {"u_IsLine", "u_LineColor"}) {
    initProgram();
}

// Slot 7 is the shadow map here but u_IsBatch in QJModelShader20, so own slots past the line
// colour must not be carried from one program to the other.
QJModelShadowShader20::QJModelShadowShader20()
    : QJAreaShader20(QJ_SHADER_MODEL_SHADOW, kModelShadowShader20_Vertex, kModelShadowShader20_Fragement,
                     {"u_IsLine", "u_LineColor", "uSampler", "uLightSpaceProjView"}) {
    initProgram();
}

QJExtentShader20::QJExtentShader20()
    : QJAreaShader20(QJ_SHADER_EXTENT, kExtentShader20_Vertex, kExtentShader20_Fragement, {}) {}

QJExtentShadowShader20::QJExtentShadowShader20()
    : QJAreaShader20(QJ_SHADER_EXTENT_SHADOW, kExtentShadowShader20_Vertex, kExtentShadowShader20_Fragement,
                     {"uSampler", "uLightSpaceProjView"}) {}

// Stands outside QJAreaShader20: it takes positions only and has the matrix as its single slot.
QJRenderToDepthShader20::QJRenderToDepthShader20()
    : QJShader20(QJ_SHADER_RENDER_TO_DEPTH, {kRenderToDepthShader20_Vertex,
                                             kRenderToDepthShader20_Fragment,
                                             {{kPositionAttribute, "aPos"}},
                                             {"u_ModelViewProjectionMatrix"}}) {
    initProgram();
}
