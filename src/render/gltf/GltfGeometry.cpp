/*
 * Turns a glTF primitive into buffers, attribute pointers and an index range that can be drawn
 * without further checks. Attributes go first, because the smallest of their counts is the limit
 * that the indices are then held against. Views are uploaded whole and shared between primitives,
 * and accessors become byte offsets into them. The geometry holds only buffer names, so the
 * GltfBuffers that made it must outlive its draws.
 */
#include "render/gltf/GltfGeometry.h"

#include <algorithm>
#include <limits>

#include <tiny_gltf.h>

#include "gltf/AccessorReader.h"
#include "gltf/Lookup.h"
#include "gltf/gltf10/Scene.h"

using gltf::AccessorReader;

namespace {

constexpr int kNoMode = -1;
constexpr int kMaxAttributeComponents = 4;
/// The limit of both glTF versions.
constexpr size_t kMaxStride = 255;

/// Some devices fault on a value that is not aligned.
bool isAligned(const AccessorReader& values, size_t offset) {
    // The stride counts as well as the start: with 4-byte floats, an offset of 6 or a stride of 14
    // is refused.
    return offset % values.componentSize() == 0 && values.stride() % values.componentSize() == 0;
}

bool suitsAttribute(const AccessorReader& values) {
    // glVertexAttribPointer in OpenGL ES 2.0 takes no 32-bit integers.
    const bool isWideInteger = values.componentType() == gltf::kInt || values.componentType() == gltf::kUnsignedInt;
    return !isWideInteger && values.components() <= kMaxAttributeComponents && values.stride() <= kMaxStride;
}

bool isIndexType(int type, bool hasWideIndices) {
    // 32-bit indices are an extension in OpenGL ES 2.0, the two narrower types are core.
    return type == gltf::kUnsignedByte || type == gltf::kUnsignedShort ||
           (type == gltf::kUnsignedInt && hasWideIndices);
}

bool areAllBelow(const AccessorReader& indices, size_t limit) {
    // Reads the index values themselves, since a single large one would make GL fetch beyond the
    // vertex buffers. The cost is linear, but is paid at upload and not at each draw.
    for (size_t i = 0; i < indices.count(); ++i) {
        if (static_cast<size_t>(indices.at(i)) >= limit) return false;
    }
    return true;
}

}  // namespace

void GMR20GetAccessorCount(int type, int& count) {
    // The codes of the vector types equal their component counts, so the type itself is the
    // answer; the scalar's code does not serve and is handled apart.
    if (type == gltf::kVec2 || type == gltf::kVec3 || type == gltf::kVec4) count = type;
    if (type == gltf::kScalar) count = 1;
}

void GMR20GetAccessorCount20(int type, int& count) {
    GMR20GetAccessorCount(type, count);
    if (type == gltf::kMat4) count = gltf::kMatrixSize;
}

void GMR20GetPrimitiveMode(int mode, int& glMode) {
    // glTF numbers its modes as GL does, from 0 for points to 6 for triangle fans, so a valid one
    // passes through unchanged: 4 stays GL_TRIANGLES, while 3 and 7 leave glMode alone.
    if (mode >= GL_POINTS && mode <= GL_TRIANGLE_FAN && mode != GL_LINE_STRIP) glMode = mode;
}

void GMR20GetPrimitiveMode20(int mode, int& glMode) {
    GMR20GetPrimitiveMode(mode, glMode);
}

void GltfGeometry::bindVBOs() const {
    pointAttributes(attributes.data(), attributes.size());
}

void GltfGeometry::drawElements() const {
    // The element buffer is not part of what pointAttributes sets, so it is bound here;
    // indexOffset counts from its start.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glDrawElements(mode, indexCount, indexType, bufferOffset(indexOffset));
}

template <class Document, class Key>
std::optional<GltfGeometry> GltfBuffers<Document, Key>::upload(const std::map<std::string, Key>& attributes,
                                                               const Key& indices, int mode,
                                                               const AttributeLocations& locations) {
    int glMode = kNoMode;
    // An undrawn mode leaves glMode untouched, so kNoMode surviving the call means refusal.
    GMR20GetPrimitiveMode(mode, glMode);
    if (glMode == kNoMode) return std::nullopt;

    GltfGeometry geometry;
    geometry.mode = static_cast<GLenum>(glMode);
    // Starts at the maximum so that the first accessor sets it and later ones can only lower it:
    // 24 positions with 20 normals give 20, and an index of 20 is then refused.
    size_t vertexCount = std::numeric_limits<size_t>::max();
    bool hasPositions = false;
    for (const auto& [semantic, accessor] : attributes) {
        const GLuint* location = gltf::lookUp(locations, semantic);
        // A semantic that the program does not read is skipped unchecked, so a bad accessor there
        // does no harm to the primitive.
        if (!location) continue;
        const auto attribute = uploadAttribute(accessor, *location, vertexCount);
        if (!attribute) return std::nullopt;
        geometry.attributes.push_back(*attribute);
        hasPositions = hasPositions || *location == kPositionAttribute;
    }
    // The indices must come after the loop, as vertexCount is final only then.
    if (!hasPositions || !uploadIndices(indices, vertexCount, geometry)) return std::nullopt;
    return geometry;
}

template <class Document, class Key>
std::optional<VertexAttribute> GltfBuffers<Document, Key>::uploadAttribute(const Key& accessor, GLuint location,
                                                                           size_t& vertexCount) {
    const auto values = AccessorReader::open(document_, accessor);
    if (!values || !values->fitsView() || !suitsAttribute(*values)) return std::nullopt;
    const auto& record = document_.accessors.at(accessor);
    // Alignment is tested first, so that a misaligned accessor does not cause an upload. The
    // offset is the accessor's own, relative to the view, because the buffer holds the view from
    // its first byte.
    const GLuint buffer = isAligned(*values, record.byteOffset) ? bufferOfView(record.bufferView) : 0;
    if (!buffer) return std::nullopt;

    vertexCount = std::min(vertexCount, values->count());
    return VertexAttribute{location,
                           buffer,
                           values->components(),
                           static_cast<GLsizei>(values->stride()),
                           record.byteOffset,
                           static_cast<GLenum>(values->componentType()),
                           values->isNormalized()};
}

template <class Document, class Key>
bool GltfBuffers<Document, Key>::uploadIndices(const Key& accessor, size_t vertexCount, GltfGeometry& geometry) {
    const auto indices = AccessorReader::open(document_, accessor, gltf::AccessorUse::kIndices);
    if (!indices || !indices->fitsView() || !isIndexType(indices->componentType(), hasWideIndices_)) return false;
    const auto& record = document_.accessors.at(accessor);
    if (!isAligned(*indices, record.byteOffset) || !areAllBelow(*indices, vertexCount)) return false;

    geometry.indexBuffer = bufferOfView(record.bufferView);
    geometry.indexCount = static_cast<GLsizei>(indices->count());
    geometry.indexType = static_cast<GLenum>(indices->componentType());
    geometry.indexOffset = record.byteOffset;
    // A primitive with no indices to draw counts as refused.
    return geometry.indexBuffer != 0 && geometry.indexCount > 0;
}

template <class Document, class Key>
GLuint GltfBuffers<Document, Key>::bufferOfView(const Key& view) {
    const auto target = static_cast<GLenum>(document_.bufferViews.at(view).target);
    const auto bytes = gltf::viewBytes(document_, view);
    if (!bytes || (target != GL_ARRAY_BUFFER && target != GL_ELEMENT_ARRAY_BUFFER)) return 0;

    // Creates an empty entry at the view's first use; later accessors into the same view find the
    // filled buffer. The map owns it, even if the primitive that caused the upload is refused
    // afterwards.
    QJGLTFBufferState& buffer = bufferStates_[view];
    if (!buffer) {
        glBindBuffer(target, buffer.getOrCreate());
        glBufferData(target, static_cast<GLsizeiptr>(bytes->size), bytes->data, GL_STATIC_DRAW);
    }
    return buffer.get();
}

// The template bodies are in this source file, so a further document type needs its own
// instantiation here.
template class GltfBuffers<gltf10::Scene, std::string>;
template class GltfBuffers<tinygltf::Model, int>;
