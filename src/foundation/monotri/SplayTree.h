#pragma once

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

template <class T, class Key>
struct BTreeNode {
    T data;
    BTreeNode* left = nullptr;
    BTreeNode* right = nullptr;
};

/// A self-adjusting search tree of pointers to things with a floating-point `key`. It owns its nodes, not the things.
///
/// Keys are read afresh at every comparison, so the owner may change them as long as their order stays. If it does not,
/// searches go astray, but every operation still ends and no node is lost.
template <class T, class Key>
class SplayTree {
public:
    using Node = BTreeNode<T, Key>;

    SplayTree() = default;
    SplayTree(const SplayTree&) = delete;
    SplayTree& operator=(const SplayTree&) = delete;

    ~SplayTree() {
        while (root) removeRoot();
    }

    /// Brings the node with this key, or else a neighbour of it, to the top of the subtree, which must not be empty.
    void splay(Key key, Node*& top) const {
        splayAlong(top, [key](const Node* node) { return sideOf(key, node); });
    }

    /// Makes the element the root. If its key is taken, raises it a little, so that it comes after its equals.
    void Insert(const T& element) {
        auto* node = new Node{element};
        if (root) {
            splayToFreeKey(element->key);
            const Link side = element->key < root->data->key ? &Node::left : &Node::right;
            node->*side = std::exchange(root->*side, nullptr);
            node->*opposite(side) = root;
        }
        root = node;
        ++size;
    }

    /// Removes the element with exactly this key, if there is one.
    void Delete(Key key) {
        if (!root) return;
        splay(key, root);
        if (root->data->key == key) removeRoot();
    }

    /// The node with the largest key below this one, or null.
    [[nodiscard]] Node* findBelow(Key key) {
        if (!root) return nullptr;
        splay(key, root);
        if (root->data->key < key) return root;
        Node* node = root->left;
        while (node && node->right) node = node->right;
        return node;
    }

    /// Calls `visit` with each node of the subtree, from left to right, and with `value`.
    void InOrder(void (*visit)(Node*, Key), Node* node, Key value) const {
        // Not by recursion: a splay tree can be as deep as it is large.
        std::vector<Node*> ancestors;
        while (node || !ancestors.empty()) {
            for (; node; node = node->left) ancestors.push_back(node);
            visit(ancestors.back(), value);
            node = ancestors.back()->right;
            ancestors.pop_back();
        }
    }

    Node* root = nullptr;
    int size = 0;

private:
    /// A node's left or right link; null for neither.
    using Link = Node* Node::*;

    static constexpr Key kKeyNudge = 1e-10;
    static constexpr Key kInfinity = std::numeric_limits<Key>::infinity();

    static Link opposite(Link side) { return side == &Node::left ? &Node::right : &Node::left; }

    static Link sideOf(Key key, const Node* node) {
        if (key < node->data->key) return &Node::left;
        return key > node->data->key ? &Node::right : nullptr;
    }

    /// Descends as `sideAt` says, hanging what it passes on two side trees, and makes the last node the top.
    template <class Guide>
    static void splayAlong(Node*& top, Guide sideAt) {
        Node* smaller = nullptr;
        Node* larger = nullptr;
        Node** smallerEnd = &smaller;
        Node** largerEnd = &larger;

        Node* node = top;
        for (Link side = sideAt(node); side && node->*side; side = sideAt(node)) {
            if (Node* child = node->*side; sideAt(child) == side) {
                node->*side = std::exchange(child->*opposite(side), node);
                node = child;
                if (!(node->*side)) break;
            }
            Node**& end = side == &Node::left ? largerEnd : smallerEnd;
            *end = node;
            end = &(node->*side);
            node = node->*side;
        }

        *smallerEnd = node->left;
        *largerEnd = node->right;
        node->left = smaller;
        node->right = larger;
        top = node;
    }

    void splayToFreeKey(Key& key) {
        for (splay(key, root); key == root->data->key && key < kInfinity; splay(key, root)) {
            const Key nudged = key + kKeyNudge;
            key = nudged != key ? nudged : std::nextafter(key, kInfinity);
        }
    }

    void removeRoot() {
        const Node* removed = root;
        root = removed->left ? removed->left : removed->right;
        if (removed->left) {
            splayAlong(root, [](const Node*) -> Link { return &Node::right; });
            root->right = removed->right;
        }
        delete removed;
        --size;
    }
};
