#pragma once

#include <cstddef>
#include <vector>

#include "render/areas/QJVertexFormat.h"

/// Joins many meshes into one vertex array and one index array. A batch serves one of the two forms of `add`.
class QJMeshBatch {
public:
    /// The capacities, in vertices and indices, only save growing.
    QJMeshBatch(QJVertexFormat format, QJVertexFormat::PrimitiveType type, unsigned vertexCapacity,
                unsigned indexCapacity = 0);

    /// Appends a mesh, shifts its indices to where its vertices now are, and returns the position of its first index.
    /// Indices wrap around beyond 65,535.
    unsigned add(const float* vertices, unsigned vertexCount, const unsigned short* indices, unsigned indexCount);
    /// Appends vertices that are drawn without indices, and returns the position of the first.
    unsigned add(const float* vertices, unsigned vertexCount);

    [[nodiscard]] QJVertexFormat::PrimitiveType getPrimitiveType() const { return primitiveType_; }
    /// Both in bytes.
    [[nodiscard]] unsigned getVertexSize() const { return static_cast<unsigned>(vertices_.size() * sizeof(float)); }
    [[nodiscard]] unsigned getIndexSize() const { return static_cast<unsigned>(indices_.size() * sizeof(short)); }
    [[nodiscard]] const float* getVertexBufferData() const { return vertices_.data(); }
    [[nodiscard]] const unsigned short* getIndexBufferData() const { return indices_.data(); }
    /// The number of indices, or of vertices added without indices.
    [[nodiscard]] unsigned getAllDrawCount() const { return drawCount_; }

private:
    [[nodiscard]] size_t floatsIn(unsigned vertexCount) const;

    QJVertexFormat format_;
    QJVertexFormat::PrimitiveType primitiveType_;
    std::vector<float> vertices_;
    std::vector<unsigned short> indices_;
    unsigned drawCount_ = 0;
    unsigned indexedVertexCount_ = 0;
};
