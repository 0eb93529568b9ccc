#pragma once

// The node tree of a glTF 2.0 model. A file can make it any graph, of any depth, with indices that lead nowhere.

#include <vector>

namespace tinygltf {
class Model;
}

inline constexpr int kNoParent = -1;

/// The nodes of the default scene whose meshes are drawn, parents before children, each once.
///
/// Beside a root that has a mesh, a root without one is left out with all that is below it: stored themes count on it.
[[nodiscard]] std::vector<int> drawnNodesOf(const tinygltf::Model& model);

/// For each node the first other node that lists it as a child, or `kNoParent`. Cycles are cut, so every way up ends.
[[nodiscard]] std::vector<int> parentsOf(const tinygltf::Model& model);
