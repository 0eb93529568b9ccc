#include "render/shaders/FlatShaders.h"

#include "ShaderSources.h"
#include "render/gl/VertexAttributes.h"

QJFlatColorShader20::QJFlatColorShader20(QJShaderType type)
    : QJShader20(type, {kPolygonShader20_Vertex,
                        kPolygonShader20_Fragement,
                        {{kPositionAttribute, "a_Position"}},
                        {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "u_Color"}}) {
    initProgram();
}

QJGeometryShader20::QJGeometryShader20()
    : QJShader20(QJ_SHADER_GEOMETRY, {kGeometryShader20_Vertex,
                                      kGeometryShader20_Fragement,
                                      {{kPositionAttribute, "a_Position"}},
                                      {"u_ModelViewProjectionMatrix", "u_Color"}}) {}

QJPolygonShadowShader20::QJPolygonShadowShader20()
    : QJShader20(QJ_SHADER_POLYGON_SHADOW,
                 {kPolygonShadowShader20_Vertex,
                  kPolygonShadowShader20_Fragement,
                  {{kPositionAttribute, "a_Position"}},
                  {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "u_Color", "uSampler", "uLightSpaceProjView"}}) {
    initProgram();
}

QJPolygonWaterShader20::QJPolygonWaterShader20()
    : QJShader20(QJ_SHADER_POLYGON_WATER,
                 {kWaterShader20_Vertex,
                  kWaterShader20_Fragement,
                  {{kPositionAttribute, "a_Position"}, {kTextureCoordAttribute, "aUv"}},
                  {"u_ModelViewProjectionMatrix", "u_ModelMatrix", "uWaveLength", "uWaveHeight", "uWaveSpeed", "uTime",
                   "uLightDir", "basceSampler", "dumpSampler"}}) {
    initProgram();
}
