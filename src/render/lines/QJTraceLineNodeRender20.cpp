/*
 * Draws nothing until both halves exist, then draws them as the node's line children.
 */
#include "render/lines/QJTraceLineNodeRender20.h"

#include "render/lines/LinePasses.h"

void QJTraceLineNodeRender20::render(char /*pass*/) {
    lazzyInit();
    if (node().hasBothHalves()) drawLineChildren(node(), *shader_, *specialShader_);
}
