#pragma once

#include <map>
#include <unordered_set>

#include "scene/QJNode.h"

/// Knows, for each view, which nodes have the flag that `GetFlag` reads. Owns neither views nor nodes.
template <bool (QJNode::*GetFlag)() const>
class QJNodeStateCache {
public:
    static QJNodeStateCache* instance() {
        static QJNodeStateCache single;
        return &single;
    }

    /// Lists or unlists the node, as its flag now says.
    void cache(const QJView* view, const QJNode* node) {
        if (!view || !node) return;
        if ((node->*GetFlag)()) {
            nodesByView_[view].insert(node);
        } else if (const auto entry = nodesByView_.find(view); entry != nodesByView_.end()) {
            entry->second.erase(node);
            if (entry->second.empty()) nodesByView_.erase(entry);
        }
    }

    [[nodiscard]] bool isEmpty(const QJView* view) const { return nodesByView_.count(view) == 0; }

private:
    std::map<const QJView*, std::unordered_set<const QJNode*>> nodesByView_;
};

using QJNodeMaskedCache = QJNodeStateCache<&QJNode::getMasked>;
using QJNodeHighlightCache = QJNodeStateCache<&QJNode::getHighlight>;
/// Nodes do not report their selection by themselves: this one lists only what `QJSelectedNodeCache` is told.
using QJNodeSelectedCache = QJNodeStateCache<&QJNode::getSelected>;

void QJMaskedNodeCache(const QJView* view, const QJNode* node);
void QJHighlightNodeCache(const QJView* view, const QJNode* node);
void QJSelectedNodeCache(const QJView* view, const QJNode* node);

[[nodiscard]] bool QJIsMaskedNodeEmpty(const QJView* view);
[[nodiscard]] bool QJIsHighlightNodeEmpty(const QJView* view);
[[nodiscard]] bool QJIsSelectedNodeEmpty(const QJView* view);
