/*
 * Collects vertices as one float array and shifts each mesh's indices past the vertices added
 * before it. Both forms of `add` return the draw position at which the new part begins.
 */
#include "render/areas/QJMeshBatch.h"

#include <utility>

QJMeshBatch::QJMeshBatch(QJVertexFormat format, QJVertexFormat::PrimitiveType type, unsigned vertexCapacity,
                         unsigned indexCapacity)
    : format_(std::move(format)), primitiveType_(type) {
    vertices_.reserve(floatsIn(vertexCapacity));
    indices_.reserve(indexCapacity);
}

unsigned QJMeshBatch::add(const float* vertices, unsigned vertexCount, const unsigned short* indices,
                          unsigned indexCount) {
    vertices_.insert(vertices_.end(), vertices, vertices + floatsIn(vertexCount));
    for (unsigned i = 0; i < indexCount; ++i) {
        // After meshes of 100 vertices in all, index 3 becomes 103.
        indices_.push_back(static_cast<unsigned short>(indices[i] + indexedVertexCount_));
    }
    indexedVertexCount_ += vertexCount;
    // Returns the count from before the addition: after 6 and 9 indices, the third mesh starts at
    // 15.
    return std::exchange(drawCount_, drawCount_ + indexCount);
}

// Leaves `indexedVertexCount_` alone, so an indexed mesh added afterwards would get too small a
// shift.
unsigned QJMeshBatch::add(const float* vertices, unsigned vertexCount) {
    vertices_.insert(vertices_.end(), vertices, vertices + floatsIn(vertexCount));
    return std::exchange(drawCount_, drawCount_ + vertexCount);
}

// A vertex of 40 bytes has 10 floats, so 3 vertices take 30.
size_t QJMeshBatch::floatsIn(unsigned vertexCount) const {
    return format_.getVertexByteSize() / sizeof(float) * vertexCount;
}
