#pragma once

// How rooms and floor slabs lie in GL buffers.

#include <cstddef>
#include <vector>

#include "foundation/Math.h"
#include "render/gl/GLIndexList.h"
#include "render/gl/VertexAttributes.h"

class QJModel;
class QJPlaneNode;

struct AreaVertex {
    /// w is a depth bias for a shadowed slab, a light factor for a batched room, and otherwise 1.
    Vec4f position;
    Vec4f color;
    Vec2f textureCoord;
};

/// One for each vertex of the node's data, with w = 1.
[[nodiscard]] std::vector<AreaVertex> areaVerticesOf(const QJPlaneNode& node);

[[nodiscard]] inline VertexAttribute areaPositions(const GLVertexBuffer& buffer) {
    return {kPositionAttribute, buffer.name(), 4, sizeof(AreaVertex), offsetof(AreaVertex, position)};
}

[[nodiscard]] inline VertexAttribute areaColors(const GLVertexBuffer& buffer) {
    return {kColorAttribute, buffer.name(), 4, sizeof(AreaVertex), offsetof(AreaVertex, color)};
}

[[nodiscard]] inline VertexAttribute areaTextureCoords(const GLVertexBuffer& buffer) {
    return {kTextureCoordAttribute, buffer.name(), 2, sizeof(AreaVertex), offsetof(AreaVertex, textureCoord)};
}

/// Appends the triangles of all walls, for a model whose vertices start at `firstVertex`.
IndexRange appendWalls(Indices& indices, const QJModel& model, size_t firstVertex = 0);
/// Likewise all outline loops, as separate segments, so that one call draws them.
IndexRange appendOutlines(Indices& indices, const QJModel& model, size_t firstVertex = 0);
/// How many of those indices belong to the first loop.
[[nodiscard]] GLsizei firstOutlineIndexCount(const QJModel& model);
