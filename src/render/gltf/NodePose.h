#pragma once

#include "foundation/Math.h"

namespace tinygltf {
class Node;
}

/// What an animation channel moves.
enum class TargetPath { kNone = -1, kTranslation = 0, kRotation = 1, kScale = 2 };

/// Where a node of a glTF 2.0 model stands relative to its parent.
struct NodePose {
    /// The node's translation, rotation and scale, as far as it gives them in full. Its matrix does not count.
    explicit NodePose(const tinygltf::Node& node);

    /// A translation or a scale takes the first three numbers.
    void set(TargetPath path, const Vec4f& value);
    [[nodiscard]] Matrixf matrix() const;

    Vec3f translation;
    /// A quaternion: x, y, z, w.
    Vec4f rotation;
    Vec3f scale;
};

[[nodiscard]] bool hasMatrix(const tinygltf::Node& node);

/// The node's own transform: from its matrix if it has one, else from its pose.
[[nodiscard]] Matrixf calcMatrix(const tinygltf::Node& node);
