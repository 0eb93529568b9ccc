#include "render/overlays/OverlayRenderers.h"

#include "render/shaders/QuadShaders.h"
#include "view/QJView.h"

namespace {

/// Always with the perspective projection, so that an overlay stays put when the view changes its own.
void useForOverlay(QJShader20& program, const QJOverlayNode& overlay) {
    program.use(overlay.getView()->getProjectionMatrix(ProjectionMode::kPerspective));
    program.set(QJTextureShader20::kModelMatrix, overlay.getMatrix());
    program.set(QJTextureShader20::kBillboardMatrix, Matrixf());
}

}  // namespace

void QJCompassNodeRender20::render(char /*pass*/) {
    lazzyInit();
    useForOverlay(*shader_, node());
    node().drawPlateImageNode();
    shader_->set(QJTextureShader20::kBillboardMatrix, node().getRotateMatrix());
    node().drawCompassImageNode();
}

void QJWaterMarkNodeRender20::render(char /*pass*/) {
    lazzyInit();
    useForOverlay(*shader_, node());
    node().drawNodes(0);
}
