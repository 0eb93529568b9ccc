/*
 * Finds the bytes that a glTF accessor describes and reads numbers from them, for 1.0 and 2.0
 * documents alike. Each public `open` follows the references into a `Layout`, adds what its
 * version keeps elsewhere, and passes it to the private `open`, which does the bounds checks and
 * fills in the reader. `at` and `floats` rely on those checks and make none of their own.
 * `withComponentType` ties a type number to a C++ type, for sizes, limits and reads.
 */
#include "gltf/AccessorReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <tiny_gltf.h>

#include "gltf/Lookup.h"
#include "gltf/gltf10/Scene.h"

namespace gltf {

namespace {

/// Calls `action` with a value of the C++ type that a component type stands for. Gives 0 for an unknown one.
template <class Result, class Action>
Result withComponentType(int componentType, Action action) {
    switch (componentType) {
        case kByte:
            return action(int8_t{});
        case kUnsignedByte:
            return action(uint8_t{});
        case kShort:
            return action(int16_t{});
        case kUnsignedShort:
            return action(uint16_t{});
        case kInt:
            return action(int32_t{});
        case kUnsignedInt:
            return action(uint32_t{});
        case kFloat:
            return action(float{});
        default:
            // `sizeOf` thus gives 0, by which `open` notices an unknown type.
            return 0;
    }
}

size_t sizeOf(int componentType) {
    return withComponentType<size_t>(componentType, [](auto value) { return sizeof value; });
}

double largestValueOf(int componentType) {
    return withComponentType<double>(componentType,
                                     [](auto value) { return std::numeric_limits<decltype(value)>::max(); });
}

int componentsOf(int elementKind) {
    switch (elementKind) {
        case kScalar:
            return 1;
        case kVec2:
            return 2;
        case kVec3:
            return 3;
        case kVec4:
        case kMat2:
            return 4;
        case kMat3:
            return 9;
        case kMat4:
            return 16;
        default:
            return 0;
    }
}

// A file can hold any 64-bit number, so these subtract and divide where a sum or product might wrap.

bool fits(uint64_t offset, uint64_t length, uint64_t room) {
    // With offset 8 and length 2^64 - 4 the sum would wrap to 4 and seem to fit; here the length
    // is held against `room - 8`.
    return offset <= room && length <= room - offset;
}

bool elementsFit(uint64_t offset, uint64_t count, uint64_t elementSize, uint64_t stride, uint64_t room) {
    if (count == 0) return offset <= room;
    // `fits` comes first so that the subtraction can't wrap, and `stride` must not be 0. The last
    // element needs only its own size, not a whole stride: with offset 0, room 32, size 12 and
    // stride 20, (32 - 12) / 20 = 1, so 2 elements fit.
    return fits(offset, elementSize, room) && count - 1 <= (room - offset - elementSize) / stride;
}

template <class Document, class Key>
std::optional<ByteRange> bytesOfView(const Document& document, const Key& key) {
    // The key is an id in 1.0 and an index in 2.0; `lookUp` has an overload for each.
    const auto* view = lookUp(document.bufferViews, key);
    const auto* buffer = view ? lookUp(document.buffers, view->buffer) : nullptr;
    if (!buffer || !fits(view->byteOffset, view->byteLength, buffer->data.size())) return std::nullopt;
    return ByteRange{buffer->data.data() + view->byteOffset, view->byteLength};
}

}  // namespace

std::optional<ByteRange> viewBytes(const gltf10::Scene& scene, const std::string& viewId) {
    return bytesOfView(scene, viewId);
}

std::optional<ByteRange> viewBytes(const tinygltf::Model& model, int viewIndex) {
    return bytesOfView(model, viewIndex);
}

/// What the file says of an accessor, unchecked.
struct AccessorReader::Layout {
    /// Takes what both versions name alike; `buffer` stays null when a reference leads nowhere.
    template <class Document, class Accessor>
    Layout(const Document& document, const Accessor& accessor)
        : offset(accessor.byteOffset),
          count(accessor.count),
          componentType(accessor.componentType),
          elementKind(accessor.type) {
        const auto* view = lookUp(document.bufferViews, accessor.bufferView);
        const auto* record = view ? lookUp(document.buffers, view->buffer) : nullptr;
        if (!record) return;
        buffer = &record->data;
        viewOffset = view->byteOffset;
        viewLength = view->byteLength;
    }

    const std::vector<unsigned char>* buffer = nullptr;
    uint64_t viewOffset = 0;
    uint64_t viewLength = 0;
    uint64_t offset;
    // 0 stands for packed elements; the private `open` replaces it by the element's size.
    uint64_t stride = 0;
    uint64_t count;
    int componentType;
    int elementKind;
    bool normalized = false;
};

std::optional<AccessorReader> AccessorReader::open(const gltf10::Scene& scene, const std::string& id, AccessorUse use) {
    const auto* accessor = lookUp(scene.accessors, id);
    if (!accessor) return std::nullopt;
    Layout layout(scene, *accessor);
    // 1.0 keeps the stride with the accessor, 2.0 with the view.
    layout.stride = accessor->byteStride;
    return open(layout, use);
}

std::optional<AccessorReader> AccessorReader::open(const tinygltf::Model& model, int index, AccessorUse use) {
    const auto* accessor = lookUp(model.accessors, index);
    if (!accessor) return std::nullopt;
    Layout layout(model, *accessor);
    // A buffer was found only if `bufferView` is a valid index, so the view can be read directly.
    if (layout.buffer) layout.stride = model.bufferViews[accessor->bufferView].byteStride;
    layout.normalized = accessor->normalized;
    return open(layout, use);
}

std::optional<AccessorReader> AccessorReader::open(const Layout& layout, AccessorUse use) {
    const bool isIndices = use == AccessorUse::kIndices;
    const int components = isIndices ? 1 : componentsOf(layout.elementKind);
    const uint64_t elementSize = components * sizeOf(layout.componentType);
    // The size is 0 if either the element kind or the component type is unknown. The view's offset
    // is tested here because `room` below would wrap otherwise.
    if (!layout.buffer || elementSize == 0 || layout.viewOffset > layout.buffer->size()) return std::nullopt;

    const uint64_t stride = isIndices || layout.stride == 0 ? elementSize : layout.stride;
    // Reaches to the end of the buffer, not of the view, whose length only `fitsView_` takes into
    // account.
    const uint64_t room = layout.buffer->size() - layout.viewOffset;
    if (!elementsFit(layout.offset, layout.count, elementSize, stride, room)) return std::nullopt;

    AccessorReader reader;
    reader.first_ = layout.buffer->data() + layout.viewOffset + layout.offset;
    reader.stride_ = static_cast<size_t>(stride);
    reader.count_ = static_cast<size_t>(layout.count);
    reader.components_ = components;
    reader.componentType_ = layout.componentType;
    // Floats are never scaled, so `floats` must not divide them.
    reader.normalized_ = layout.normalized && layout.componentType != kFloat;
    reader.fitsView_ =
        layout.viewLength <= room && elementsFit(layout.offset, layout.count, elementSize, stride, layout.viewLength);
    return reader;
}

size_t AccessorReader::componentSize() const {
    return sizeOf(componentType_);
}

double AccessorReader::at(size_t element, int component) const {
    // A double holds each of these types exactly, 32-bit integers included.
    return withComponentType<double>(componentType_, [&](auto value) {
        // The file decides the alignment.
        std::memcpy(&value, first_ + element * stride_ + component * sizeof value, sizeof value);
        return value;
    });
}

std::vector<float> AccessorReader::floats() const {
    const double largest = largestValueOf(componentType_);
    std::vector<float> values;
    values.reserve(count_ * components_);
    for (size_t element = 0; element < count_; ++element) {
        for (int component = 0; component < components_; ++component) {
            const double value = at(element, component);
            // A signed byte of -128 gives -128 / 127, just below -1, hence the limit; 127 gives 1.
            values.push_back(static_cast<float>(normalized_ ? std::max(value / largest, -1.0) : value));
        }
    }
    return values;
}

}  // namespace gltf
