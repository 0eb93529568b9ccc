/*
 * Binds the program once with the layer's matrix, and the markers then draw with it.
 */
#include "render/markers/QJLocationLayerRender20.h"

void QJLocationLayerRender20::render(char /*pass*/) {
    lazzyInit();
    shader_->use(node().getRenderMatrix());
    node().drawNodes(0);
}
