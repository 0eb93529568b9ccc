/*
 * Binds one program for a whole polygon layer, chosen by its shadow role, and then has the nodes
 * draw with it.
 */
#include "render/polygons/QJPolygonLayerRender20.h"

#include "render/floor/Shadows.h"

void QJPolygonLayerRender20::initShader() {
    shader_ = acquireShader(QJ_SHADER_POLYGON);
    shadowShader_ = acquireShader(QJ_SHADER_POLYGON_SHADOW);
}

void QJPolygonLayerRender20::render(char /*pass*/) {
    lazzyInit();
    const ShadowRole role = shadowRoleOf(&node());
    // In the casting role neither program is bound, as the polygon nodes then go through
    // useDepthProgram().
    if (role == ShadowRole::kNone) shader_->use(node().getRenderMatrix());
    if (role == ShadowRole::kReceiving) shadowShader_->use(node().getRenderMatrix());
    node().drawNodes(0);
}
