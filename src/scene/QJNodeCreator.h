#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scene/QJNode.h"

/// Builds the nodes for one kind of data.
class QJNodeAdaptor {
public:
    virtual ~QJNodeAdaptor() = default;

    [[nodiscard]] virtual bool isSupporting(uint64_t dataType) const = 0;
    [[nodiscard]] virtual std::unique_ptr<QJNode> constructQJNode(QJData* data) const = 0;
};

/// The node factory: asks its adaptors, in the order they were added, which of them builds a data object's node.
class QJNodeCreator {
public:
    /// The factory that holds the engine's own adaptors.
    static QJNodeCreator* instance();

    void addAdaptor(std::unique_ptr<QJNodeAdaptor> adaptor) { adaptors_.push_back(std::move(adaptor)); }
    void deleteAdaptors() { adaptors_.clear(); }
    [[nodiscard]] std::unique_ptr<QJNode> createNode(QJData* data) const;

private:
    std::vector<std::unique_ptr<QJNodeAdaptor>> adaptors_;
};

/// A static object of this class adds an `Adaptor` to the factory when the library loads.
template <class Adaptor>
struct AdaptorRegister {
    AdaptorRegister() { QJNodeCreator::instance()->addAdaptor(std::make_unique<Adaptor>()); }
};

/// The node that shows `data`, with its whole subtree. Null for null, and for data that no adaptor supports.
[[nodiscard]] std::unique_ptr<QJNode> QJCreateNode(QJData* data);

/// `QJCreateNode` for a caller that knows which class to expect. Null when the node is of another.
template <class Node>
[[nodiscard]] std::unique_ptr<Node> QJCreateNodeAs(QJData* data) {
    std::unique_ptr<QJNode> node = QJCreateNode(data);
    if (!dynamic_cast<Node*>(node.get())) return nullptr;
    return std::unique_ptr<Node>(static_cast<Node*>(node.release()));
}
