#pragma once

#include "features/billboards/QJBillboardNode.h"
#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"

/// Gives the program of a `QJBillboardPass`, which the layer has bound, the node's local matrix, and lets the node draw
/// the child of that pass.
class QJBillboardNodeRender20 : public QJRender20For<QJBillboardNode> {
public:
    using QJRender20For::QJRender20For;

    void initShader() override;
    void render(char pass) override;

private:
    QJShaderRef textureShader_;
};

using QJLabelNodeRender20 = QJBillboardNodeRender20;
using QJFacilityNodeRender20 = QJBillboardNodeRender20;
using QJPolygonLabelNodeRender20 = QJBillboardNodeRender20;

using QJLabelNodeRender20Adaptor = QJRenderAdaptorFor<QJLabelNodeRender20, QJ_NODE_LABEL>;
using QJFacilityNodeRender20Adaptor = QJRenderAdaptorFor<QJFacilityNodeRender20, QJ_NODE_FACILITY>;
using QJPolygonLabelNodeRender20Adaptor = QJRenderAdaptorFor<QJPolygonLabelNodeRender20, QJ_NODE_POLYGON_LABEL>;
