#pragma once

#include "render/QJRender20.h"
#include "render/gl/FlatMesh.h"
#include "render/shaders/FlatShaders.h"

/// Base of the renderers that draw a node as triangles in one colour, with the program of the given type.
template <class Node, QJShaderType ShaderType>
class QJFlatNodeRender20 : public QJRender20For<Node> {
public:
    using QJRender20For<Node>::QJRender20For;

    void initShader() override { this->shader_ = this->acquireShader(ShaderType); }

    void releaseBuffers() override {
        mesh_ = {};
        this->initialized_ = false;
    }

protected:
    /// Uploads the triangles of a `QJPlane`, or none for null.
    template <class Shape>
    void uploadShape(const Shape* shape) {
        if (shape) mesh_.upload(shape->vertices, shape->indices);
    }

    /// Draws the mesh where the node's local matrix puts it. The program must be bound.
    void fill(QJShader20& program, const Vec4f& color) const {
        program.set(QJFlatColorShader20::kModelMatrix, this->node().getMatrix());
        program.set(QJFlatColorShader20::kColor, color);
        mesh_.draw();
    }

    FlatMesh mesh_;
};
