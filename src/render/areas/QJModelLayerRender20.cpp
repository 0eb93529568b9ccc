/*
 * Draws the rooms of a layer in passes, either room by room or as joined batches. Each frame first
 * brings the batches up to date, then either draws depth alone, for a layer that casts shadows, or
 * binds the model program and draws outlines, faces and pictures. The rooms rely on that bound
 * program and on the uniforms set before each pass. Pictures are drawn by the rooms themselves in
 * both modes.
 */
#include "render/areas/QJModelLayerRender20.h"

#include "render/areas/QJModelNodeRender20.h"
#include "render/floor/Shadows.h"
#include "render/gl/GLState.h"
#include "render/shaders/AreaShaders.h"

namespace {

void clearStencil() {
    // `glClear` respects the stencil mask, so bits masked off earlier would otherwise keep their
    // old values.
    glStencilMask(~GLuint{0});
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace

bool QJHasModelBatchDraw() {
    return QJModelLayerRender20::hasBatchDraw();
}

void QJModelLayerRender20::initShader() {
    shader_ = acquireShader(QJ_SHADER_MODEL);
    depthShader_ = acquireShader(QJ_SHADER_RENDER_TO_DEPTH);
}

void QJModelLayerRender20::initBuffers() {
    batches_ = hasBatchDraw() ? ModelBatch::of(node()) : std::vector<ModelBatch>();
    updated_ = false;
}

void QJModelLayerRender20::updateBacthBuffer() {
    // A room has come or gone.
    if (updated_) initBuffers();
    for (ModelBatch& batch : batches_) batch.refresh();
}

void QJModelLayerRender20::render(char /*pass*/) {
    lazzyInit();
    updateBacthBuffer();
    // Has to return before the colour program is bound and the stencil cleared, neither of which
    // the depth pass uses.
    if (shadowRoleOf(&node()) == ShadowRole::kCasting) return renderDepthToTexture();

    shader_->use(node().getRenderMatrix());
    shader_->set(QJModelShader20::kTexture, 0);
    clearStencil();
    if (hasBatchDraw()) {
        drawBatches();
    } else {
        drawOutlines();
        drawFaces();
    }
    drawPictures();
}

void QJModelLayerRender20::drawOutlines() {
    shader_->set(QJModelShader20::kIsLine, true);
    shader_->set(QJModelShader20::kIsBatch, false);

    // A pixel takes one outline fragment, hidden or not, so an edge that two rooms share is blended once.
    const ScopedCapability stencilTest(GL_STENCIL_TEST, true);
    glStencilFunc(GL_EQUAL, 0, kOutlineStencilBit);
    // The first fragment raises the cleared value from 0 to 1, whether it passes the depth test or
    // not. The next one at that pixel fails the comparison with 0 and changes nothing. This needs
    // `kOutlineStencilBit` to include the lowest bit.
    glStencilOp(GL_KEEP, GL_INCR, GL_INCR);
    node().drawNodes(QJModelNodeRender20::kOutlinePass);
}

void QJModelLayerRender20::drawFaces() {
    shader_->set(QJModelShader20::kIsLine, false);
    // The outlines are already in the depth buffer at their true depth, so faces pushed back by
    // the offset do not cover them.
    const ScopedPolygonOffset behindOutlines(1.0f, 1.0f);
    node().drawNodes(QJModelNodeRender20::kFacePass);
}

void QJModelLayerRender20::drawPictures() {
    shader_->set(QJModelShader20::kIsLine, false);
    // The slope factor equals that of the faces, but the units are -1 instead of 1, which puts a
    // picture two units in front of the roof it lies on.
    const ScopedPolygonOffset beforeRoofs(1.0f, -1.0f);
    node().drawNodes(QJModelNodeRender20::kPicturePass);
}

void QJModelLayerRender20::drawBatches() {
    // The first room decides for the whole layer, as one call draws many roofs with one setting.
    // If it shows no heat map, all roofs keep their vertex colours.
    const auto* first = dynamic_cast<const QJModelNode*>(node().getChild(0));
    const bool showsColorMap = first && first->useColorMap() && bindColorMapFor(*first);

    const ScopedPolygonOffset behindOutlines(1.0f, 1.0f);
    for (const ModelBatch& batch : batches_) batch.drawFaces(*shader_, showsColorMap);
    // Outlines wait until the faces of every batch are drawn, so no later batch can paint over
    // them.
    for (const ModelBatch& batch : batches_) batch.drawOutlines(*shader_);
}

void QJModelLayerRender20::renderDepthToTexture() {
    if (hasBatchDraw()) {
        useDepthProgram(*depthShader_);
        for (const ModelBatch& batch : batches_) batch.drawDepth();
        return;
    }
    // Not `drawNodes`: the shadow map is drawn once, so it also needs the rooms that the camera does not see now.
    for (const QJNode* room : node().getChildren()) {
        QJRender* render = room->getRender();
        // Each room binds the depth program itself. As `drawNodes` is not used, hidden and
        // unpickable rooms must be skipped here.
        if (render && room->isPickable() && room->getVisible()) render->render(QJModelNodeRender20::kFacePass);
    }
}
