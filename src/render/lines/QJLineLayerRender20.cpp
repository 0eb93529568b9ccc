/*
 * Draws a layer's own lines before its route lines, which are groups that bind the programs anew
 * with their own matrix.
 */
#include "render/lines/QJLineLayerRender20.h"

#include "render/lines/LinePasses.h"

void QJLineLayerRender20::render(char /*pass*/) {
    lazzyInit();
    drawLineChildren(node(), *shader_, *specialShader_);
    for (QJNode* child : node().getChildren()) {
        if (child->getType() == QJ_NODE_TRACE_LINE) child->draw(0);
    }
}
