/*
 * Flattens the node graph of a model in two directions: down from the scene's roots to a list of
 * nodes to draw, and up from each node to a single parent. Both walks use loops instead of
 * recursion, so a deep file cannot exhaust the call stack. Both check indices before use and mark
 * the nodes they have reached, so loops in the graph end.
 */
#include "render/gltf/NodeTree.h"

#include <algorithm>
#include <iterator>

#include <tiny_gltf.h>

#include "gltf/Lookup.h"

namespace {

bool hasMesh(const tinygltf::Model& model, int index) {
    const tinygltf::Node* node = gltf::lookUp(model.nodes, index);
    return node && gltf::lookUp(model.meshes, node->mesh);
}

std::vector<int> drawnRootsOf(const tinygltf::Model& model) {
    const tinygltf::Scene* scene = gltf::lookUp(model.scenes, model.defaultScene);
    // Without a valid default scene the first one is drawn, and without that nothing.
    if (!scene) scene = gltf::lookUp(model.scenes, 0);
    if (!scene) return {};

    std::vector<int> meshed;
    std::copy_if(scene->nodes.begin(), scene->nodes.end(), std::back_inserter(meshed),
                 [&](int root) { return hasMesh(model, root); });
    // With the roots 0, 1 and 2, of which only 1 has a mesh, the result is {1}. If none has one,
    // all roots are kept, so that meshes further down are still found.
    return meshed.empty() ? scene->nodes : meshed;
}

// Walks up from each node and cuts the link that leads back into the same walk. With the parents
// {1, 2, 0} the walk from 0 marks 0, 1 and 2, finds that 2 leads back to 0 and leaves {1, 2,
// kNoParent}.
void cutCycles(std::vector<int>& parents) {
    constexpr int kUnreached = -1;
    std::vector<int> reachedFrom(parents.size(), kUnreached);
    for (int start = 0; start < static_cast<int>(parents.size()); ++start) {
        // A node reached from an earlier start has a way up that is already known to end, so the
        // walk stops there and visits each node once.
        for (int node = start; node != kNoParent && reachedFrom[node] == kUnreached; node = parents[node]) {
            reachedFrom[node] = start;
            if (parents[node] != kNoParent && reachedFrom[parents[node]] == start) parents[node] = kNoParent;
        }
    }
}

}  // namespace

std::vector<int> drawnNodesOf(const tinygltf::Model& model) {
    std::vector<int> drawn;
    // A node does not inherit a transform, so reaching it a second time would only draw the same again.
    std::vector<bool> entered(model.nodes.size());
    std::vector<int> pending = drawnRootsOf(model);
    // The list is used as a stack and read from its back, so roots and children go in reversed to
    // come out in file order.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        const tinygltf::Node* node = gltf::lookUp(model.nodes, index);
        // The look-up has to come first: it keeps an index that leads nowhere away from `entered`.
        if (!node || entered[index]) continue;
        entered[index] = true;
        if (hasMesh(model, index)) drawn.push_back(index);
        pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
    }
    return drawn;
}

std::vector<int> parentsOf(const tinygltf::Model& model) {
    std::vector<int> parents(model.nodes.size(), kNoParent);
    for (int parent = 0; parent < static_cast<int>(parents.size()); ++parent) {
        for (const int child : model.nodes[parent].children) {
            // The first parent in node order wins: a child listed by nodes 2 and 5 belongs to 2.
            if (child != parent && gltf::lookUp(parents, child) && parents[child] == kNoParent) parents[child] = parent;
        }
    }
    cutCycles(parents);
    return parents;
}
