/*
 * Draws a floor's layers in the order of the types given to `layers_`, after rendering the shadow
 * map if that is still due. `initFBO` measures the slab and the rooms, aims the light and makes
 * the frame buffer; `renderShadowMap` then draws the casters into it, between saving and restoring
 * the viewport and scissor test. The lists hold plain node pointers, so they have to be collected
 * again when layers come or go.
 */
#include "render/floor/QJLayerGroupNodeRender20.h"

#include "render/gl/GLState.h"

namespace {

constexpr unsigned kShadowMapSize = 1024;

/// The children of the first layer in the list.
const std::vector<QJNode*>& featuresOfFirst(const std::vector<QJNode*>& layers) {
    const auto* layer = layers.empty() ? nullptr : dynamic_cast<const QJNodeGroup*>(layers.front());
    static const std::vector<QJNode*> kNone;
    return layer ? layer->getChildren() : kNone;
}

/// Clears the colour to what decodes as farther than anything, so that nothing is shaded where nothing was drawn.
void clearShadowMap() {
    Vec4f viewColor;
    // The clear colour outlasts this function, so the present one is kept and put back.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, viewColor.ptr());
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(viewColor.r(), viewColor.g(), viewColor.b(), viewColor.a());
}

}  // namespace

QJLayerGroupNodeRender20::QJLayerGroupNodeRender20(QJLayerGroupNode* floor)
    : QJRender20For(floor), layers_{QJ_NODE_EXTENT_LAYER,       QJ_NODE_MODEL_LAYER,
                                    QJ_NODE_POLYGON_LAYER,      QJ_NODE_EXTERNAL_MODEL_LAYER,
                                    QJ_NODE_POLYGON_MARK_LAYER, QJ_NODE_FACILITY_LAYER,
                                    QJ_NODE_LABEL_LAYER,        QJ_NODE_POLYGON_LABEL_LAYER,
                                    QJ_NODE_POINT_IMAGE_LAYER,  QJ_NODE_POINT_TEXT_LAYER} {
    setupLayers();
}

void QJLayerGroupNodeRender20::render(char /*pass*/) {
    // `initFBO` makes its frame buffer the current one, so later frames skip this and the map is
    // not redrawn. When it returns false it has made no frame buffer, and the next frame tries
    // again.
    if (shadowEnabled_ && !QJFrameBuffer::getCurrentFrameBuffer() && initFBO()) renderShadowMap();
    layers_.drawAll();
}

bool QJLayerGroupNodeRender20::initFBO() {
    const auto& extents = featuresOfFirst(layers_.ofType(QJ_NODE_EXTENT_LAYER));
    BoundingBox rooms;
    for (QJNode* room : featuresOfFirst(layers_.ofType(QJ_NODE_MODEL_LAYER))) rooms.expandBy(room->getBoundingBox());
    if (extents.empty() || !extents.front()->getBoundingBox().valid() || !rooms.valid()) return false;

    depthTextureShader_ = acquireShader(QJ_SHADER_DRAW_DEPTH_TEX);
    // With a slab from 0 to 0.2 and rooms up to 3, the light takes in heights from 0 to 3.
    QJFrameBuffer::createLightLookMatrix(extents.front()->getBoundingBox(), rooms.zMax());

    shadowTexFrameBuffer_ = std::make_unique<QJFrameBuffer>();
    // Has to come before the targets are set, as both setters end by binding what is noted here.
    QJFrameBuffer::setDefault();
    QJFrameBuffer::setCurrentFrame(shadowTexFrameBuffer_.get());
    // Filtering would mix and round each byte of a depth on its own.
    auto colors = std::make_unique<QJRenderTarget>(kShadowMapSize, kShadowMapSize, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE,
                                                   TextureSampling(GL_CLAMP_TO_EDGE, GL_NEAREST), nullptr);
    shadowTexFrameBuffer_->setRenderTarget(std::move(colors), 0);
    shadowTexFrameBuffer_->setDepthStencilTarget(std::make_unique<QJDepthStencilTarget>(
        "shadowDepth", QJDepthStencilFormat::kDepth, kShadowMapSize, kShadowMapSize));
    return true;
}

void QJLayerGroupNodeRender20::renderShadowMap() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool hostScissors = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor box limits clearing as well as drawing, and would leave parts of the map unset.
    glDisable(GL_SCISSOR_TEST);
    shadowTexFrameBuffer_->bind();
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    clearShadowMap();

    drawShadowCasters();

    QJFrameBuffer::bindDefault();
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (hostScissors) glEnable(GL_SCISSOR_TEST);
}

void QJLayerGroupNodeRender20::drawShadowCasters() {
    // The alpha channel of the shadow map is a part of the depth.
    const ScopedCapability noBlending(GL_BLEND, false);
    // Keeps only faces turned away, so the stored depth lies behind the lit faces and they do not
    // shade themselves.
    glCullFace(GL_FRONT);
    for (const QJNodeType type : {QJ_NODE_EXTENT_LAYER, QJ_NODE_MODEL_LAYER, QJ_NODE_POLYGON_LAYER}) {
        for (QJNode* child : layers_.ofType(type)) {
            auto* layer = dynamic_cast<QJNodeGroup*>(child);
            if (!layer) continue;
            // Stays on after this pass, while the depth pass has to be off again before `drawAll`
            // draws the same layer in colour.
            layer->setShadowEnabled(true);
            layer->setDepthPass(true);
            layer->draw(0);
            layer->setDepthPass(false);
        }
    }
    // GL's own default, set without regard to what was there before.
    glCullFace(GL_BACK);
}
