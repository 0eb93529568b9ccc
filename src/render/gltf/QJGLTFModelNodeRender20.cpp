/*
 * Holds the frame that the renderers of both glTF versions share: place stores where to draw, and
 * render sets up on first use, passes the common matrices, advances the animation and leaves the
 * drawing to the subclass.
 */
#include "render/gltf/QJGLTFModelNodeRender20.h"

#include <utility>

#include "render/gltf/QJGLTFModelNodeRender201.h"
#include "render/gltf/QJGLTFModelNodeRender202.h"

void QJGLTFModelNodeRender20::place(const Matrixf& projection, const Matrixf& modelView,
                                    const std::array<float, 9>& normal) {
    projectionMatrix_ = &projection;
    modelViewMatrix_ = &modelView;
    normalMatrix_ = &normal;
}

void QJGLTFModelNodeRender20::lazzyInit() {
    // Without a document nothing is marked as done, so each later render tries again.
    if (initialized_ || !hasDocument()) return;
    // The order counts: attributes are matched to a program that must exist, and for glTF 1.0 the
    // buffers step collects the textures that the texture step loads.
    initShader();
    initShaderExt();
    initBuffers();
    initTexture();
    initSkin();
    initAnimation();
    initialized_ = true;
}

void QJGLTFModelNodeRender20::render(char /*pass*/) {
    // Taken before any early return, so a placement serves one call at most, even one that draws
    // nothing.
    const Matrixf* modelView = std::exchange(modelViewMatrix_, nullptr);
    lazzyInit();
    if (!initialized_ || !modelView || !shader_->getProgram()) return;

    shader_->set(QJGLTFShader20::kProjectionMatrix, *projectionMatrix_);
    shader_->set(QJGLTFShader20::kNormalMatrix, *normalMatrix_);
    updateAnimation(takeFrameTime());
    drawScene(*modelView);
    // A subclass may leave a higher texture unit active; later code that binds a texture without
    // choosing a unit would hit that one.
    glActiveTexture(GL_TEXTURE0);
}

std::unique_ptr<QJRender> QJGLTFModelNodeRender20Adaptor::constructQJRender(QJNode* node) const {
    auto* model = dynamic_cast<QJGLTFModelNode*>(node);
    if (!model) return nullptr;
    if (model->getGLTFVersion() == QJGLTFVersion::k10) return std::make_unique<QJGLTFModelNodeRender201>(model);
    return std::make_unique<QJGLTFModelNodeRender202>(model);
}
