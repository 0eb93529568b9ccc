/*
 * Splits a node's transform into translation, rotation and scale and puts it together again as one
 * matrix. A node with a matrix of its own has it taken apart into a pose first, so both kinds of
 * node leave through the same product.
 */
#include "render/gltf/NodePose.h"

#include <tiny_gltf.h>

#include "gltf/GltfCodes.h"
#include "gltf/Lookup.h"

NodePose::NodePose(const tinygltf::Node& node)
    : translation(gltf::vectorOr(node.translation, Vec3f())),
      rotation(gltf::vectorOr(node.rotation, Vec4f(0, 0, 0, 1))),
      scale(gltf::vectorOr(node.scale, Vec3f(1, 1, 1))) {}

void NodePose::set(TargetPath path, const Vec4f& value) {
    // A path of kNone matches none of the three and leaves the pose as it was.
    if (path == TargetPath::kTranslation) translation.set(value.x(), value.y(), value.z());
    if (path == TargetPath::kRotation) rotation = value;
    if (path == TargetPath::kScale) scale.set(value.x(), value.y(), value.z());
}

Matrixf NodePose::matrix() const {
    // The order of the factors matters: with the translation further left, the offset itself would
    // be turned and scaled.
    return Matrixf::scale(scale) * Matrixf::rotate(Quat(rotation)) * Matrixf::translate(translation);
}

bool hasMatrix(const tinygltf::Node& node) {
    // A list that is too short counts as no matrix, so calcMatrix can hand the data to Matrixf
    // without reading past its end.
    return node.matrix.size() >= gltf::kMatrixSize;
}

Matrixf calcMatrix(const tinygltf::Node& node) {
    NodePose pose(node);
    if (hasMatrix(node)) {
        // This split is not exact for a matrix that both scales and turns, but themes have placed their models by it.
        Matrixf matrix;
        matrix.set(node.matrix.data());
        // The scale of an axis is the length of its column: a matrix that only scales by 2, 3 and
        // 4 has the columns (2, 0, 0), (0, 3, 0) and (0, 0, 4), which give back 2, 3 and 4.
        for (const int axis : {0, 1, 2})
            pose.scale[axis] = Vec3f(matrix(0, axis), matrix(1, axis), matrix(2, axis)).length();
        pose.rotation = matrix.getRotate().asVec4();
        pose.translation = matrix.getTrans();
    }
    return pose.matrix();
}
