#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "render/gltf/NodePose.h"
#include "render/gltf/NodeTree.h"

/// The joints of one skin as they now stand, and the matrices that the program deforms a mesh by.
class QJGLTFSkinState20 {
public:
    /// For the skin of `skinnedNode`; `parents` is `parentsOf(model)`. Nothing if the skin has no joints, or if it, a
    /// joint or an inverse bind matrix that it announces is missing, or if a joint hangs below hundreds of other nodes.
    [[nodiscard]] static std::optional<QJGLTFSkinState20> create(const tinygltf::Model& model,
                                                                 const tinygltf::Node& skinnedNode,
                                                                 const std::vector<int>& parents);

    /// Moves the joint that is this node, if there is one. The matrices follow at the next `refresh`.
    void update(int node, TargetPath path, const Vec4f& value);
    void refresh();

    /// Of as many joints as the program holds.
    [[nodiscard]] const std::vector<Matrixf>& jointMatrices() const { return jointMatrices_; }

private:
    struct Joint {
        NodePose pose;
        Matrixf inverseBindMatrix{};
        /// The nearest joint above this one.
        int parent = kNoParent;
        /// The transforms of the nodes between the two, which are no joints and never move.
        Matrixf throughPlainNodes{};
        /// The pose followed by those.
        Matrixf toParent{};
    };

    QJGLTFSkinState20() = default;
    /// False if the way up is too long.
    bool link(Joint& joint, int node, const tinygltf::Model& model, const std::vector<int>& parents) const;

    Matrixf inverseNodeMatrix_;
    std::vector<Joint> joints_;
    std::unordered_map<int, int> jointOfNode_;
    std::vector<Matrixf> jointMatrices_;
};
