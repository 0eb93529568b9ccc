#include "render/floor/LayerLists.h"

#include "scene/QJNode.h"

LayerLists::LayerLists(std::initializer_list<QJNodeType> types) {
    for (const QJNodeType type : types) lists_.push_back({type, {}});
}

void LayerLists::collect(QJNode& root) {
    for (List& list : lists_) list.nodes.clear();
    root.apply(this);
}

void LayerLists::accept(QJNode* node) {
    for (List& list : lists_) {
        if (list.type == node->getType()) list.nodes.push_back(node);
    }
}

const std::vector<QJNode*>& LayerLists::ofType(QJNodeType type) const {
    for (const List& list : lists_) {
        if (list.type == type) return list.nodes;
    }
    static const std::vector<QJNode*> kNone;
    return kNone;
}

void LayerLists::draw(QJNodeType type) const {
    // By position: drawing asks the host for pictures, and a host that then adds a layer has the lists filled anew.
    const std::vector<QJNode*>& nodes = ofType(type);
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->draw(0);
}

void LayerLists::drawAll() const {
    for (const List& list : lists_) draw(list.type);
}
