/*
 * Turns a layer's heat map into a GL texture, which the renderers of its nodes reach through the
 * node's parent.
 */
#include "render/areas/QJColorMapLayerRender20.h"

#include "view/heatmap/QJColorMap.h"

void QJColorMapLayerRender20::initTexture() {
    const QJColorMap* colorMap = node().getColorMap();
    colorMapTexture_ = GLTexture::fromPicture(colorMap ? colorMap->getTexture() : nullptr);
}

// The result is also false for a node without a parent, or one whose parent has another kind of
// renderer.
bool QJColorMapLayerRender20::bindColorMapFor(const QJNode& feature) {
    const QJNode* layer = feature.getParent();
    const auto* render = layer ? dynamic_cast<const QJColorMapLayerRender20*>(layer->getRender()) : nullptr;
    if (!render || !render->colorMapTexture_) return false;
    render->colorMapTexture_.bind();
    return true;
}
