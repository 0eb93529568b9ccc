/*
 * Describes the programs for flat shapes, most of which differ only in their sources and share one
 * uniform layout. Names are listed in the order of each class's Slot enum, because the index in
 * the list is the slot.
 */
#include "render/shaders/FlatShaders.h"

#include "ShaderSources.h"
#include "render/gl/VertexAttributes.h"

// Subclasses add no uniforms, which is why the program can already be built in this constructor.
QJFlatColorShader20::QJFlatColorShader20(QJShaderType type, const char* vertexSource, const char* fragmentSource)
    : QJShader20(type, {vertexSource,
                        fragmentSource,
                        {{kPositionAttribute, "a_Position"}},
                        {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "u_Color"}}) {
    initProgram();
}

QJPolygonShader20::QJPolygonShader20()
    : QJFlatColorShader20(QJ_SHADER_POLYGON, kPolygonShader20_Vertex, kPolygonShader20_Fragement) {}

QJPolygonMarkShader20::QJPolygonMarkShader20()
    : QJFlatColorShader20(QJ_SHADER_POLYGON_MARK, kPolygonMarkShader20_Vertex, kPolygonMarkShader20_Fragement) {}

QJMaskShader20::QJMaskShader20() : QJFlatColorShader20(QJ_SHADER_MASK, kMaskShader20_Vertex, kMaskShader20_Fragement) {}

// Without a model matrix the colour moves up to slot 1, so this program does not fit
// QJFlatNodeRender20::fill(), which sets the matrix at 1 and the colour at 2.
QJGeometryShader20::QJGeometryShader20()
    : QJShader20(QJ_SHADER_GEOMETRY, {kGeometryShader20_Vertex,
                                      kGeometryShader20_Fragement,
                                      {{kPositionAttribute, "a_Position"}},
                                      {"u_ModelViewProjectionMatrix", "u_Color"}}) {}

// The first three names must stay in the order of QJFlatColorShader20, since fill() sets its slots
// on this program as well.
QJPolygonShadowShader20::QJPolygonShadowShader20()
    : QJShader20(QJ_SHADER_POLYGON_SHADOW,
                 {kPolygonShadowShader20_Vertex,
                  kPolygonShadowShader20_Fragement,
                  {{kPositionAttribute, "a_Position"}},
                  {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "u_Color", "uSampler", "uLightSpaceProjView"}}) {
    initProgram();
}

// The strings have to match the GLSL source letter for letter, odd spellings included.
QJPolygonWaterShader20::QJPolygonWaterShader20()
    : QJShader20(QJ_SHADER_POLYGON_WATER,
                 {kWaterShader20_Vertex,
                  kWaterShader20_Fragement,
                  {{kPositionAttribute, "a_Position"}, {kTextureCoordAttribute, "aUv"}},
                  {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "uWaveLength", "uWaveHeight", "uWaveSpeed", "uTime",
                   "uLightDir", "basceSampler", "dumpSampler"}}) {
    initProgram();
}
