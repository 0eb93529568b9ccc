#pragma once

#include "render/QJRender20.h"
#include "render/gl/GLTexture.h"
#include "scene/layers/QJColorMapLayer.h"

/// Base of the renderers of the layers that can show a heat map. It holds the map's texture for the layer's nodes.
class QJColorMapLayerRender20 : public QJRender20For<QJColorMapLayer> {
public:
    using QJRender20For::QJRender20For;

    /// Replaces the texture by that of the layer's colour map; by none if the map has no picture.
    void updateTexture() override { initTexture(); }
    void initTexture();
    void releaseTexture() { colorMapTexture_ = {}; }

    /// Binds the heat map of the layer that holds `feature`. False when there is none: the feature then keeps its
    /// colours. Each feature binds it anew, since the one before it may have bound a picture of its own.
    static bool bindColorMapFor(const QJNode& feature);

private:
    GLTexture colorMapTexture_;
};
