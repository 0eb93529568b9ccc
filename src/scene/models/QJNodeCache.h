#pragma once

#include <map>
#include <string>
#include <utility>

#include "gltf/QJGLTFModel.h"

class QJGLTFModelNode;
class QJView;

/// Where a model's name leads.
enum class QJModelSource {
    /// The theme's glTF folder. The file is tried as glTF 1.0, then as 2.0.
    kTheme,
    /// The folder of the dynamic models. The file is glTF 2.0.
    kPath,
};

/// Makes the glTF model nodes, and lets all that show one theme model in one view share a node. Views do not share,
/// since a node's renderer holds the objects of one GL context. Owns no node; an entry goes with its node.
class QJNodeCache {
public:
    /// Never destroyed, since a node may outlive the static objects.
    static QJNodeCache* instance();

    /// The caller adds the node to a group that shares its children, or else hands it to `ReleaseQJNode`. A path, or a
    /// null view, gives a new node every time. Null when `createGLTFModel` gives nothing.
    [[nodiscard]] QJGLTFModelNode* getOrCreateGLTFModelNode(const QJView* view, const char* name, QJModelSource source);

    /// A theme model that does not load gives nothing; a path that does not load gives a model without a document.
    [[nodiscard]] static QJDataRef<QJGLTFModel> createGLTFModel(const char* name, QJModelSource source);

    /// Erases the entry that names this very node, if there is one.
    void remove(const QJGLTFModelNode* node);
    /// Forgets all nodes without touching them.
    void clear() { nodes_.clear(); }
    [[nodiscard]] bool isEmpty() const { return nodes_.empty(); }

private:
    std::map<std::pair<const QJView*, std::string>, QJGLTFModelNode*> nodes_;
};
