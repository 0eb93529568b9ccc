/*
 * Gives the program the marker's model matrix before the node's contents are drawn.
 */
#include "render/markers/QJPointTextNodeRender20.h"

#include "render/shaders/QuadShaders.h"

void QJPointTextNodeRender20::render(char /*pass*/) {
    lazzyInit();
    shader_->set(QJTextShader20::kModelMatrix, node().getMatrix());
    node().drawNodes(0);
}
