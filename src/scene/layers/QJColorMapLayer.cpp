/*
 * Forwards a colour map to the group; without a renderer, a new map leaves the texture flag
 * unchanged.
 */
#include "scene/layers/QJColorMapLayer.h"

#include "render/QJRender.h"

void QJColorMapLayer::setColorMap(QJColorMap* colorMap) {
    QJNodeGroup::setColorMap(colorMap);
    if (!colorMap) {
        useTexture_ = false;
    } else if (QJRender* render = getRender()) {
        render->updateTexture();
        useTexture_ = true;
    }
}
