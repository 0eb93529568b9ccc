#pragma once

// Numbers that glTF 1.0 and 2.0 documents share. All but the element kinds are those of OpenGL.

namespace gltf {

enum ComponentType : int {
    kByte = 5120,
    kUnsignedByte = 5121,
    kShort = 5122,
    kUnsignedShort = 5123,
    kInt = 5124,
    kUnsignedInt = 5125,
    kFloat = 5126,
};

/// The `type` of an accessor.
enum ElementKind : int { kVec2 = 2, kVec3 = 3, kVec4 = 4, kMat2 = 34, kMat3 = 35, kMat4 = 36, kScalar = 65 };

enum BufferTarget : int { kNoTarget = 0, kArrayBuffer = 34962, kElementArrayBuffer = 34963 };

/// The numbers of a 4 x 4 matrix.
inline constexpr unsigned kMatrixSize = 16;

inline constexpr int kTriangles = 4;
inline constexpr int kTexture2D = 3553;
inline constexpr int kRgba = 6408;
inline constexpr int kLinear = 9729;
inline constexpr int kRepeat = 10497;

}  // namespace gltf
