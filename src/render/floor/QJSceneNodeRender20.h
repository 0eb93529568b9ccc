#pragma once

#include "render/QJRender20.h"
#include "render/QJRenderAdaptorFor.h"
#include "render/floor/LayerLists.h"
#include "scene/layers/QJSceneNode.h"

/// Draws the floors, then the lines, then the dynamic models, and the location markers over them all.
class QJSceneNodeRender20 : public QJRender20For<QJSceneNode> {
public:
    explicit QJSceneNodeRender20(QJSceneNode* scene);

    void update() override { setupLayers(); }
    void render(char pass) override;

    void setupLayers() { layers_.collect(node()); }

private:
    LayerLists layers_;
};

using QJSceneNodeRender20Adaptor = QJRenderAdaptorFor<QJSceneNodeRender20, QJ_NODE_SCENE>;
