/*
 * Computes the matrices that carry a skinned mesh from its bind pose to the present pose of its
 * joints. create copies each joint's pose and links it to the nearest joint above; update then
 * changes single poses, and refresh must follow before the matrices show it.
 */
#include "render/gltf/QJGLTFSkinState20.h"

#include <algorithm>

#include <tiny_gltf.h>

#include "gltf/GltfCodes.h"
#include "gltf/Lookup.h"
#include "render/gltf/QJGLTFAnimationState20.h"
#include "render/shaders/GltfShaders.h"

using gltf::kMatrixSize;

namespace {

/// Far more than any rig has. Each joint walks them anew, so a small file could otherwise stall a frame for minutes.
constexpr int kMaxPlainNodesAboveJoint = 256;

}  // namespace

std::optional<QJGLTFSkinState20> QJGLTFSkinState20::create(const tinygltf::Model& model,
                                                           const tinygltf::Node& skinnedNode,
                                                           const std::vector<int>& parents) {
    const tinygltf::Skin* skin = gltf::lookUp(model.skins, skinnedNode.skin);
    if (!skin || skin->joints.empty()) return std::nullopt;
    const size_t jointCount = skin->joints.size();
    const bool hasBindMatrices = skin->inverseBindMatrices >= 0;
    const std::vector<float> bindNumbers = getAccessorFloatData(model, skin->inverseBindMatrices);
    // Three joints need 48 numbers; 47 make only two whole matrices, and the skin is refused.
    if (hasBindMatrices && bindNumbers.size() / kMatrixSize < jointCount) return std::nullopt;

    QJGLTFSkinState20 state;
    for (size_t i = 0; i < jointCount; ++i) {
        const tinygltf::Node* node = gltf::lookUp(model.nodes, skin->joints[i]);
        if (!node) return std::nullopt;
        state.joints_.push_back({NodePose(*node)});
        if (hasBindMatrices) state.joints_[i].inverseBindMatrix.set(&bindNumbers[i * kMatrixSize]);
        // If a node is listed twice, its first entry takes the moves and serves as parent.
        state.jointOfNode_.try_emplace(skin->joints[i], static_cast<int>(i));
    }
    // A second loop, because a parent may be listed after its child and link needs the whole map.
    for (size_t i = 0; i < jointCount; ++i) {
        if (!state.link(state.joints_[i], skin->joints[i], model, parents)) return std::nullopt;
    }

    state.inverseNodeMatrix_ = Matrixf::inverse(calcMatrix(skinnedNode));
    // joints_ stays complete, since a joint past the limit can still be the parent of one within
    // it.
    state.jointMatrices_.resize(std::min(jointCount, QJGLTFShader202::kMaxJoints));
    state.refresh();
    return state;
}

bool QJGLTFSkinState20::link(Joint& joint, int node, const tinygltf::Model& model,
                             const std::vector<int>& parents) const {
    int plainNodes = 0;
    for (int ancestor = parents[node]; ancestor != kNoParent; ancestor = parents[ancestor]) {
        if (const auto found = jointOfNode_.find(ancestor); found != jointOfNode_.end()) {
            joint.parent = found->second;
            return true;
        }
        // The 257th plain node in a row ends the search.
        if (++plainNodes > kMaxPlainNodesAboveJoint) return false;
        joint.throughPlainNodes.postMult(calcMatrix(model.nodes[ancestor]));
    }
    // No joint above: the plain nodes up to the root are in the product.
    return true;
}

void QJGLTFSkinState20::update(int node, TargetPath path, const Vec4f& value) {
    if (const auto found = jointOfNode_.find(node); found != jointOfNode_.end()) {
        joints_[found->second].pose.set(path, value);
    }
}

void QJGLTFSkinState20::refresh() {
    // Done for all joints first, as the walk below reads those of the parents.
    for (Joint& joint : joints_) joint.toParent = joint.pose.matrix() * joint.throughPlainNodes;
    for (size_t i = 0; i < jointMatrices_.size(); ++i) {
        Matrixf matrix = joints_[i].inverseBindMatrix;
        for (int joint = static_cast<int>(i); joint != kNoParent; joint = joints_[joint].parent) {
            matrix.postMult(joints_[joint].toParent);
        }
        // Cancels the mesh node's own transform, which drawNode applies again to the whole mesh.
        jointMatrices_[i] = matrix * inverseNodeMatrix_;
    }
}
