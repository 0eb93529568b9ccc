#pragma once

#include "render/QJRender.h"
#include "render/shaders/QJShader20.h"

/// Base of the OpenGL ES 2.0 renderers.
///
/// A layer's renderer binds the program and sets what its nodes have in common; the renderers of those nodes bind
/// nothing, so they draw right only under their layer. GL objects are members (see render/gl), made at the first draw
/// and deleted with the renderer.
class QJRender20 : public QJRender {
public:
    using QJRender::QJRender;

    /// Takes the programs. The view is unknown before the first draw, so nothing earlier may ask for one.
    virtual void initShader() {}
    virtual void initBuffers() {}
    virtual void releaseBuffers() {}
    /// Draws the node into the shadow map.
    virtual void renderDepthToTexture() {}

    /// Runs `initShader` and `initBuffers` unless that is done. The first thing in `render`.
    void lazzyInit() {
        if (initialized_) return;
        initShader();
        initBuffers();
        initialized_ = true;
    }

protected:
    /// A reference to the program of this type in the context of the node's view.
    [[nodiscard]] QJShaderRef acquireShader(QJShaderType type) const;

    QJShaderRef shader_;
    QJShaderRef depthShader_;
    QJShaderRef shadowShader_;
    bool initialized_ = false;
};

/// A renderer for nodes of the class `Node`.
template <class Node>
class QJRender20For : public QJRender20 {
public:
    using NodeClass = Node;

    explicit QJRender20For(Node* node) : QJRender20(node) {}

protected:
    /// Not for the destructor: the node may be gone by then.
    [[nodiscard]] Node& node() const { return *static_cast<Node*>(node_); }
};
