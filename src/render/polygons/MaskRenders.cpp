/*
 * Marks pixels in the stencil buffer and paints the mask by those marks, which must be there
 * before the mask draws.
 */
#include "render/polygons/MaskRenders.h"

#include "render/gl/GLState.h"
#include "view/QJView.h"

void QJMaskPolygonLayerRender20::render(char pass) {
    const ScopedCapability stencilTest(GL_STENCIL_TEST, true);
    glStencilMask(~GLuint{0});
    // GL_NEVER fails every fragment, so of the three operations only the first takes effect: it
    // writes the reference value, and nothing reaches colour or depth.
    glStencilFunc(GL_NEVER, kMaskStencilBit, kMaskStencilBit);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    QJFlatLayerRender20::render(pass);
}

void QJMaskPolygonNodeRender20::render(char /*pass*/) {
    lazzyInit();
    // Under its layer the colour never shows.
    fill(*shader_, {1, 0, 0, 1});
}

void QJMaskNodeRender20::render(char /*pass*/) {
    const QJView* view = node().getView();
    if (!view) return;
    lazzyInit();

    const ScopedCapability stencilTest(GL_STENCIL_TEST, true);
    if (node().getMaskMode() == QJMaskMode::kOutside) {
        glStencilFunc(GL_GREATER, kMaskStencilBit, kMaskStencilBit);
    } else {
        // The outline bit is compared too: a pixel passes only with the mask bit set and the
        // outline bit clear.
        glStencilFunc(GL_EQUAL, kMaskStencilBit, kMaskStencilBit | kOutlineStencilBit);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    shader_->use(view->getProjectionMatrix(ProjectionMode::kPerspective));
    fill(*shader_, node().getColor());
}
