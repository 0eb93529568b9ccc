#pragma once

// The programs of flat shapes.

#include "render/shaders/QJShader20.h"

/// Paints every fragment in one colour. Built at once.
class QJFlatColorShader20 : public QJShader20 {
public:
    enum Slot { kModelViewProjectionMatrix, kModelMatrix, kColor };

protected:
    QJFlatColorShader20(QJShaderType type, const char* vertexSource, const char* fragmentSource);
};

class QJPolygonShader20 final : public QJFlatColorShader20 {
public:
    QJPolygonShader20();
};

class QJPolygonMarkShader20 final : public QJFlatColorShader20 {
public:
    QJPolygonMarkShader20();
};

class QJMaskShader20 final : public QJFlatColorShader20 {
public:
    QJMaskShader20();
};

/// One colour, and no model matrix.
class QJGeometryShader20 final : public QJShader20 {
public:
    enum Slot { kModelViewProjectionMatrix, kColor };

    QJGeometryShader20();
};

/// The polygon program, darkened where the shadow map says so; its first slots are the same. Built at once.
class QJPolygonShadowShader20 final : public QJShader20 {
public:
    enum Slot { kModelViewProjectionMatrix, kModelMatrix, kColor, kShadowMap, kLightMatrix };

    QJPolygonShadowShader20();
};

/// A water picture, rippled and lit by a normal map that drifts with time. Built at once.
class QJPolygonWaterShader20 final : public QJShader20 {
public:
    enum Slot {
        kModelViewProjectionMatrix,
        kModelMatrix,
        kWaveLength,
        kWaveHeight,
        kWaveSpeed,
        kTime,
        kLightDirection,
        kWaterTexture,
        kNormalTexture,
    };

    QJPolygonWaterShader20();
};
