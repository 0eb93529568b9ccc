#pragma once

// The programs of rooms and floor slabs.

#include "render/shaders/QJShader20.h"

/// What those programs share: position, colour and texture coordinate as attributes, and their first five slots.
class QJAreaShader20 : public QJShader20 {
public:
    enum Slot { kModelViewProjectionMatrix, kTexture, kIsTexture, kIsTop, kTopColor, kFirstOwnSlot };

    /// The values of the slot `kIsTop`.
    enum Face {
        kSideFace = 0,
        kTopFace = 1,
        /// A wall whose colour the model program still has to shade, by the light factor in the position's w.
        kUnlitWallFace = 2,
    };

protected:
    QJAreaShader20(QJShaderType type, const char* vertexSource, const char* fragmentSource,
                   const std::vector<const char*>& ownUniforms);
};

/// Roofs, walls and outlines of rooms. A vertex with a negative w is hidden. Built at once.
class QJModelShader20 final : public QJAreaShader20 {
public:
    enum OwnSlot { kIsLine = kFirstOwnSlot, kLineColor, kIsBatch };

    QJModelShader20();
};

/// A form of the model program that textures roofs only. Built at once.
class QJModelBatchShader20 final : public QJAreaShader20 {
public:
    enum OwnSlot { kIsLine = kFirstOwnSlot, kLineColor };

    QJModelBatchShader20();
};

/// The look of rooms in a shadowed scene. It reads neither the top colour nor the shadow map. Built at once.
class QJModelShadowShader20 final : public QJAreaShader20 {
public:
    enum OwnSlot { kIsLine = kFirstOwnSlot, kLineColor, kShadowMap, kLightMatrix };

    QJModelShadowShader20();
};

/// Floor slabs, with the texture laid over their colour.
class QJExtentShader20 final : public QJAreaShader20 {
public:
    QJExtentShader20();
};

/// Floor slabs, darkened where the shadow map says so. The position's w is the depth bias.
class QJExtentShadowShader20 final : public QJAreaShader20 {
public:
    enum OwnSlot { kShadowMap = kFirstOwnSlot, kLightMatrix };

    QJExtentShadowShader20();
};

/// Writes depth as colour, for the shadow map. Built at once.
class QJRenderToDepthShader20 final : public QJShader20 {
public:
    enum Slot { kModelViewProjectionMatrix };

    QJRenderToDepthShader20();
};
