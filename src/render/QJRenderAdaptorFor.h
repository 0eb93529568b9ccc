#pragma once

#include "render/QJRenderCreator.h"
#include "scene/QJNode.h"

/// Builds a `Render` for the nodes of the given type; none if the node is not of the class that `Render` draws.
template <class Render, QJNodeType NodeType>
class QJRenderAdaptorFor : public QJRenderAdaptor {
public:
    [[nodiscard]] bool isSupporting(uint64_t nodeType) const override { return (nodeType & NodeType) != 0; }
    [[nodiscard]] std::unique_ptr<QJRender> constructQJRender(QJNode* node) const override {
        auto* typedNode = dynamic_cast<typename Render::NodeClass*>(node);
        return typedNode ? std::make_unique<Render>(typedNode) : nullptr;
    }
};
