#pragma once

// Node trees of built maps, for tests that draw nothing and so need no GL context.

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"
#include "view/QJView.h"

class MapBuilder;
class QJModelNode;

/// The map's tree as the engine loads it from a file, without renderers.
[[nodiscard]] std::unique_ptr<QJSceneNode> loadScene(const MapBuilder& map);

/// Null if there is none.
[[nodiscard]] QJModelNode* findRoom(QJNode& root, const std::string& fid);

/// The first child of this class; null if there is none.
template <class Node>
[[nodiscard]] Node* firstChild(const QJNodeGroup& group) {
    for (QJNode* child : group.getChildren()) {
        if (auto* node = dynamic_cast<Node*>(child)) return node;
    }
    return nullptr;
}

/// A view of 800 x 600 points whose frames update the nodes but do not draw them.
class HeadlessView : public QJView {
public:
    /// Runs the first frame.
    explicit HeadlessView(std::unique_ptr<QJSceneNode> scene);

    void render() final;
};

/// Matches a vector that is at most `distance` from `expected`.
MATCHER_P2(IsNear, expected, distance, "") {
    for (int i = 0; i < std::decay_t<decltype(arg)>::num_components; ++i) *result_listener << arg[i] << ' ';
    return (arg - expected).length() <= distance;
}
