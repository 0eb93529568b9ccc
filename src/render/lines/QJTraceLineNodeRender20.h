#pragma once

#include "features/lines/QJTraceLineNode.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/lines/QJLinesRender20.h"

/// Draws both halves of a route line. Each has the whole mesh; the programs discard what lies beyond the anchor.
class QJTraceLineNodeRender20 : public QJLinesRender20<QJTraceLineNode> {
public:
    using QJLinesRender20::QJLinesRender20;

    void render(char pass) override;
};

using QJTraceLineNodeRender20Adaptor = QJRenderAdaptorFor<QJTraceLineNodeRender20, QJ_NODE_TRACE_LINE>;
