/*
 * Turns the data of a plane or room into vertices and 16-bit indices. Positions, colours and
 * texture coordinates are merged by vertex number, while walls and outlines are appended to an
 * index list that the caller may share among models. Each append returns the range it filled, for
 * a later draw call.
 */
#include "render/areas/AreaMesh.h"

#include <algorithm>

#include "database/data/areas/QJModel.h"
#include "scene/QJPlaneNode.h"

namespace {

IndexRange rangeFrom(size_t first, const Indices& indices) {
    return {static_cast<GLsizei>(first), static_cast<GLsizei>(indices.size() - first)};
}

}  // namespace

std::vector<AreaVertex> areaVerticesOf(const QJPlaneNode& node) {
    const QJPlane* plane = node.getPlaneData();
    if (!plane) return {};

    const auto& colors = node.getColors();
    const auto& textureCoords = node.getTextureCoords();
    // The smaller count keeps the loop within the positions. Colours and texture coordinates may
    // be shorter lists; vertices beyond their end keep the defaults.
    std::vector<AreaVertex> vertices(std::min<size_t>(plane->vertexCount, plane->vertices.size()));
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = Vec4f(plane->vertices[i], 1.0f);
        if (i < colors.size()) vertices[i].color = colors[i];
        if (i < textureCoords.size()) vertices[i].textureCoord = textureCoords[i];
    }
    return vertices;
}

IndexRange appendWalls(Indices& indices, const QJModel& model, size_t firstVertex) {
    const size_t first = indices.size();
    for (const auto& wall : model.walls) {
        // With `firstVertex` 100, index 3 becomes 103. The sum must fit in 16 bits, or the cast
        // wraps it.
        for (const GLushort index : wall) indices.push_back(static_cast<GLushort>(firstVertex + index));
    }
    return rangeFrom(first, indices);
}

IndexRange appendOutlines(Indices& indices, const QJModel& model, size_t firstVertex) {
    const size_t first = indices.size();
    for (const auto& loop : model.frameLines) {
        // Points a, b, c give the segments a-b and b-c. Nothing joins the last point to the first,
        // so a closed loop has to repeat its first point. A loop of one point adds nothing.
        for (size_t i = 1; i < loop.size(); ++i) {
            indices.push_back(static_cast<GLushort>(firstVertex + loop[i - 1]));
            indices.push_back(static_cast<GLushort>(firstVertex + loop[i]));
        }
    }
    return rangeFrom(first, indices);
}

GLsizei firstOutlineIndexCount(const QJModel& model) {
    // The check for an empty loop also keeps `size() - 1` from wrapping. A first loop of 5 points
    // has 4 segments, hence 8 indices, which `appendOutlines` puts at the start of its range.
    if (model.frameLines.empty() || model.frameLines.front().empty()) return 0;
    return static_cast<GLsizei>(2 * (model.frameLines.front().size() - 1));
}
