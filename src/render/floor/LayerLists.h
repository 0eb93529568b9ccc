#pragma once

#include <initializer_list>
#include <vector>

#include "scene/QJNodeType.h"
#include "scene/QJNodeVisitor.h"

/// The nodes of some types under one root, so that drawing them by type takes no search.
class LayerLists : private QJNodeVisitor {
public:
    LayerLists(std::initializer_list<QJNodeType> types);

    /// Fills the lists anew, each in visiting order.
    void collect(QJNode& root);

    /// Empty for a type that is not collected.
    [[nodiscard]] const std::vector<QJNode*>& ofType(QJNodeType type) const;

    void draw(QJNodeType type) const;
    /// Draws type by type, in the order in which the types were given.
    void drawAll() const;

private:
    struct List {
        QJNodeType type;
        std::vector<QJNode*> nodes;
    };

    void accept(QJNode* node) override;

    std::vector<List> lists_;
};
