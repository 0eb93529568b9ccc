#pragma once

#include "features/polygons/QJPolygonNode.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/gl/GLTexture.h"
#include "render/polygons/QJFlatNodeRender20.h"

/// Draws one flat area in its colour, or as water if it is that and the theme has both water pictures.
class QJPolygonNodeRender20 : public QJFlatNodeRender20<QJPolygonNode, QJ_SHADER_POLYGON> {
public:
    using QJFlatNodeRender20::QJFlatNodeRender20;

    void initShader() override;
    void initBuffers() override;
    void releaseBuffers() override;
    void render(char pass) override;
    void renderDepthToTexture() override;

private:
    /// Makes what the water look needs, unless that is done.
    void initTextures();
    void renderWater();

    QJShaderRef waterShader_;
    GLVertexBuffer waterCoords_;
    GLTexture waterTexture_;
    GLTexture waterNormalTexture_;
};

using QJPolygonNodeRender20Adaptor = QJRenderAdaptorFor<QJPolygonNodeRender20, QJ_NODE_POLYGON>;
