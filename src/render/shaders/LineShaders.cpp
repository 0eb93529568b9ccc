/*
 * Describes the two line programs and makes the dash textures that the plain one samples. Those
 * textures are tied to the referencing of the program: the first reference creates them, in line
 * type order.
 */
#include "render/shaders/LineShaders.h"

#include <array>
#include <cstdint>

#include "ShaderSources.h"
#include "render/gl/VertexAttributes.h"

namespace {

/// By line type. Bit k tells whether texel k along the line is drawn.
constexpr std::uint32_t kLineDashPatterns[] = {0xFFFF, 0x0101, 0x27FF, 0x33FF, 0x3F3F, 0x24FF, 0x55FF};
constexpr int kDashTexels = 16;

// The texels are handed over as raw memory, so this must stay four bytes in this order.
struct Texel {
    GLubyte red, green, blue, alpha;
};

std::array<Texel, kDashTexels> createBuffer(std::uint32_t pattern) {
    std::array<Texel, kDashTexels> texels{};
    // Only alpha carries the pattern; the colours stay 0. For 0x0101, bits 0 and 8 are set, so
    // texels 0 and 8 get 255 and the other fourteen get 0.
    for (int k = 0; k < kDashTexels; ++k) texels[k].alpha = (pattern >> k) & 1 ? UINT8_MAX : 0;
    return texels;
}

}  // namespace

QJLineShader20::QJLineShader20()
    : QJShader20(QJ_SHADER_LINE, {kLineShader20_Vertex,
                                  kLineShader20_Fragement,
                                  {{kPositionAttribute, "a_Position"}, {kTextureCoordAttribute, "a_TextureCoord"}},
                                  {"u_ModelViewProjectionMatrix", "u_Color", "u_Texture", "uIsAnimalArrowF",
                                   "uLineOffset", "u_TraceLineType", "u_TexV", "u_RotMat", "uPos"}}) {}

void QJLineShader20::referenceProgram() {
    // Read before the base call, so that it is the count without this new reference.
    const bool isFirst = getReferenceCount() == 0;
    QJShader20::referenceProgram();
    if (isFirst) initLineTexture2D();
}

void QJLineShader20::releaseProgram() {
    QJShader20::releaseProgram();
    releaseLineTexture2D();
}

void QJLineShader20::initLineTexture2D() {
    // Clearing first keeps the index equal to the line type when this is called again.
    releaseLineTexture2D();
    for (const std::uint32_t pattern : kLineDashPatterns) {
        // The temporary array lives until the end of this statement, so its pointer is good only
        // during the constructor call.
        lineTextures_.emplace_back(1, kDashTexels, createBuffer(pattern).data(), TextureSampling(GL_REPEAT));
    }
}

// The slots differ from those of QJLineShader20: the picture is at 4 here and at 2 there, so each
// program needs its own enum.
QJLineSpecialShader20::QJLineSpecialShader20()
    : QJShader20(QJ_SHADER_LINE_SPECIAL,
                 {kLineSpecialShader20_Vertex,
                  kLineSpecialShader20_Fragement,
                  {{kPositionAttribute, "a_Position"}, {kTextureCoordAttribute, "a_TextureCoord"}},
                  {"u_ModelViewProjectionMatrix", "interColor", "outerColor", "stepLen", "uSampler", "uLineOffset",
                   "u_RotMat", "uPos", "u_TraceLineType", "u_TexV"}}) {}
