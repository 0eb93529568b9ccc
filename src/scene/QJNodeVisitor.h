#pragma once

#include "foundation/Math.h"

class QJNode;

/// Walks a node tree depth first, parents before their children.
class QJNodeVisitor {
public:
    virtual ~QJNodeVisitor() = default;

    /// Whether to enter the node; refusing a group skips its whole subtree.
    virtual bool support(QJNode* /*node*/) { return true; }
    virtual void accept(QJNode* /*node*/) {}
};

/// Receives the triangles of the nodes it is applied to.
class QJTriangleFunctor {
public:
    virtual ~QJTriangleFunctor() = default;

    virtual void intersectFunc(const QJNode* /*node*/, const Vec3f& /*a*/, const Vec3f& /*b*/, const Vec3f& /*c*/) {}

    /// Whether the vertices handed to `intersectFunc` live for that call only.
    bool temporaryVertexData = true;
};
