#pragma once

#include <vector>

#include "foundation/Math.h"
#include "render/gl/GLIndexList.h"
#include "render/gl/VertexAttributes.h"

/// Triangles that have nothing but positions, for the programs that paint in one colour.
class FlatMesh {
public:
    void upload(const std::vector<Vec3f>& positions, const Indices& triangles) {
        positions_.upload(positions);
        triangles_.upload(triangles);
    }

    /// `extra` is for a program that reads one more attribute, from a buffer of the caller.
    void draw(const VertexAttribute& extra = {}) const {
        pointAttributes({{kPositionAttribute, positions_.name(), 3}, extra});
        triangles_.draw(GL_TRIANGLES);
    }

private:
    GLVertexBuffer positions_;
    GLIndexList triangles_;
};
