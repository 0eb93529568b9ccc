/*
 * Describes the quad programs as data: sources, attribute locations and uniform names, from which
 * the base class builds them. The position of a name in the uniform list is its slot, so each list
 * must follow the order of its class's `Slot` enumeration.
 */
#include "render/shaders/QuadShaders.h"

#include "ShaderSources.h"
#include "render/gl/VertexAttributes.h"

QJTextShader20::QJTextShader20()
    : QJShader20(QJ_SHADER_TEXT, {kTextShader20_Vertex,
                                  kTextShader20_Fragement,
                                  {{kPositionAttribute, "a_Position"}, {kTextureCoordAttribute, "a_TextureCoord"}},
                                  {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "u_TextMatrix", "u_BillboardMatrix",
                                   "u_PerspectiveMatrix", "u_Texture", "u_FillColor", "u_StrokeColor", "u_IsPlate",
                                   "u_PlateColor", "u_PlateStrokeColor", "u_Alpha"}}) {}

// Slots do not carry over between programs: `kTexture` is 4 here but 5 in the text program.
QJTextureShader20::QJTextureShader20()
    : QJShader20(QJ_SHADER_TEXTURE, {kTextureShader20_Vertex,
                                     kTextureShader20_Fragement,
                                     {{kPositionAttribute, "a_Position"}, {kTextureCoordAttribute, "a_TextureCoord"}},
                                     {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "u_BillboardMatrix",
                                      "u_PerspectiveMatrix", "u_Texture", "u_Alpha"}}) {}

// Slot 0 is the sampler here, so the `use` that takes a matrix does not fit this program.
QJBackgroundShader20::QJBackgroundShader20()
    : QJShader20(QJ_SHADER_BACKGROUND, {kBG_TextureShader20_Vertex,
                                        kBG_TextureShader20_Fragment,
                                        {{kPositionAttribute, "a_Position"}, {kTextureCoordAttribute, "a_UV"}},
                                        {"s_2D"}}) {}

QJDrawDepthTexShader20::QJDrawDepthTexShader20()
    : QJShader20(QJ_SHADER_DRAW_DEPTH_TEX, {kDrawDepthTexShader20_Vertex,
                                            kDrawDepthTexShader20_Frag,
                                            {{kPositionAttribute, "aPos"}, {kTextureCoordAttribute, "aUv"}},
                                            {"uSampler"}}) {
    // The context must be current at construction. The count is still 0, so the first reference
    // finds the program built and only validates it.
    initProgram();
}
