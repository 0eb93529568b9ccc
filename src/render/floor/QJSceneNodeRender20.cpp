/*
 * Draws a scene's layers in a fixed order, the last of them with the depth test passing every
 * fragment and depth writes off.
 */
#include "render/floor/QJSceneNodeRender20.h"

#include "render/gl/GLState.h"

QJSceneNodeRender20::QJSceneNodeRender20(QJSceneNode* scene)
    : QJRender20For(scene),
      layers_{QJ_NODE_LAYER_GROUP, QJ_NODE_LINE_LAYER, QJ_NODE_DYNAMIC_MODEL_LAYER, QJ_NODE_LOCATION_LAYER} {
    setupLayers();
}

void QJSceneNodeRender20::render(char /*pass*/) {
    layers_.draw(QJ_NODE_LAYER_GROUP);
    layers_.draw(QJ_NODE_LINE_LAYER);
    layers_.draw(QJ_NODE_DYNAMIC_MODEL_LAYER);

    const ScopedDrawOnTop onTop;
    glDepthMask(GL_FALSE);
    layers_.draw(QJ_NODE_LOCATION_LAYER);
    // Clearing the depth buffer obeys this mask too, so it must be on again for the draws and
    // clears that follow.
    glDepthMask(GL_TRUE);
}
