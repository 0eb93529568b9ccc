/*
 * Draws a textured quad, with buffers made at the first draw and the texture as soon as the node
 * has a picture.
 */
#include "render/overlays/QJBackgroundNodeRender20.h"

#include "render/gl/GLState.h"
#include "render/shaders/QuadShaders.h"

void QJBackgroundNodeRender20::reset() {
    releaseTexture();
    releaseBuffers();
    initialized_ = false;
}

void QJBackgroundNodeRender20::render(char /*pass*/) {
    if (node().getVertices().empty()) return;
    lazzyInit();
    shader_->use();
    // Tried again at each draw while there is no texture, as the picture may come later.
    if (!texture_) initTexture();
    if (!texture_) return;

    const ScopedCapability noDepthTest(GL_DEPTH_TEST, false);
    texture_.bind();
    shader_->set(QJBackgroundShader20::kTexture, 0);
    quad_.draw(GL_TRIANGLE_STRIP);
}
