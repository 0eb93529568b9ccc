#pragma once

// The programs that show a picture on a quad.

#include "render/shaders/QJShader20.h"

/// Turns the index colours of a text bitmap into the text's real colours.
class QJTextShader20 final : public QJShader20 {
public:
    enum Slot {
        kModelViewProjectionMatrix,
        kModelMatrix,
        kTextMatrix,
        kBillboardMatrix,
        kPerspectiveMatrix,
        kTexture,
        kFillColor,
        kStrokeColor,
        kIsPlate,
        kPlateColor,
        kPlateStrokeColor,
        kAlpha,
    };

    QJTextShader20();
};

/// Icons, markers and overlays. Transparent texels write no depth.
class QJTextureShader20 final : public QJShader20 {
public:
    enum Slot { kModelViewProjectionMatrix, kModelMatrix, kBillboardMatrix, kPerspectiveMatrix, kTexture, kAlpha };

    QJTextureShader20();
};

/// A picture on a quad given in clip coordinates.
class QJBackgroundShader20 final : public QJShader20 {
public:
    enum Slot { kTexture };

    QJBackgroundShader20();
};

/// Shows the shadow map on a quad given in clip coordinates. Built at once.
class QJDrawDepthTexShader20 final : public QJShader20 {
public:
    enum Slot { kTexture };

    QJDrawDepthTexShader20();
};
