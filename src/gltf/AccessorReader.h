#pragma once

// The checked way to the bytes of a glTF document of either version. What is handed out points into the document.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gltf10 {
struct Scene;
}
namespace tinygltf {
class Model;
}

namespace gltf {

struct ByteRange {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

/// The bytes of a buffer view; nothing unless it exists and lies inside an existing buffer.
[[nodiscard]] std::optional<ByteRange> viewBytes(const gltf10::Scene& scene, const std::string& viewId);
[[nodiscard]] std::optional<ByteRange> viewBytes(const tinygltf::Model& model, int viewIndex);

enum class AccessorUse {
    /// Elements of the accessor's kind, a non-zero stride apart.
    kValues,
    /// Packed scalars, whatever the accessor says: GL reads indices no other way.
    kIndices,
};

/// The elements of an accessor, all known to lie inside its buffer.
class AccessorReader {
public:
    /// Nothing when the accessor, its view or its buffer does not exist, its types are unknown, or an element would lie
    /// outside the buffer.
    [[nodiscard]] static std::optional<AccessorReader> open(const gltf10::Scene& scene, const std::string& id,
                                                            AccessorUse use = AccessorUse::kValues);
    [[nodiscard]] static std::optional<AccessorReader> open(const tinygltf::Model& model, int index,
                                                            AccessorUse use = AccessorUse::kValues);

    [[nodiscard]] size_t count() const { return count_; }
    /// For each element: 1 to 4, 9 or 16.
    [[nodiscard]] int components() const { return components_; }
    /// A `ComponentType`.
    [[nodiscard]] int componentType() const { return componentType_; }
    [[nodiscard]] size_t componentSize() const;
    /// The bytes from one element to the next; never 0.
    [[nodiscard]] size_t stride() const { return stride_; }
    [[nodiscard]] bool isNormalized() const { return normalized_; }
    /// Whether the elements also lie inside the view and the view inside the buffer, as drawing from an uploaded view
    /// demands. A 1.0 view need not state its length, so reading does not ask for it.
    [[nodiscard]] bool fitsView() const { return fitsView_; }

    /// One component as stored. `element` must be below `count`, and `component` below `components`.
    [[nodiscard]] double at(size_t element, int component = 0) const;
    /// All components in order; the integers of a normalised accessor scaled to 0..1 or -1..1.
    [[nodiscard]] std::vector<float> floats() const;

private:
    struct Layout;

    static std::optional<AccessorReader> open(const Layout& layout, AccessorUse use);
    AccessorReader() = default;

    const unsigned char* first_ = nullptr;
    size_t stride_ = 0;
    size_t count_ = 0;
    int components_ = 0;
    int componentType_ = 0;
    bool normalized_ = false;
    bool fitsView_ = false;
};

}  // namespace gltf
