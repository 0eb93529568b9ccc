/*
 * Binds the program that suits the layer's shadow role, then lets the slabs draw themselves with
 * it under a depth offset.
 */
#include "render/areas/QJExtentLayerRender20.h"

#include "render/floor/Shadows.h"
#include "render/gl/GLState.h"
#include "render/shaders/AreaShaders.h"

void QJExtentLayerRender20::initShader() {
    shader_ = acquireShader(QJ_SHADER_EXTENT);
    shadowShader_ = acquireShader(QJ_SHADER_EXTENT_SHADOW);
}

void QJExtentLayerRender20::render(char /*pass*/) {
    lazzyInit();
    const ShadowRole role = shadowRoleOf(&node());
    // For the casting role no program is bound here, since each slab switches to the depth program
    // itself. A receiving layer also passes the shadow map, once for all its slabs.
    if (role == ShadowRole::kNone) useProgram(*shader_);
    if (role == ShadowRole::kReceiving) {
        useProgram(*shadowShader_);
        passShadowMap(*shadowShader_, QJExtentShadowShader20::kShadowMap, QJExtentShadowShader20::kLightMatrix);
    }

    const ScopedPolygonOffset pushedBack(1.0f, 1.0f);
    node().drawNodes(0);
}

void QJExtentLayerRender20::useProgram(QJShader20& program) {
    program.use(node().getRenderMatrix());
    program.set(QJAreaShader20::kTexture, 0);
}
