#pragma once

#include <vector>

#include "render/gl/GLIndexList.h"

class QJModelNode;
class QJNodeGroup;
class QJShader20;

/// Rooms joined into one mesh, so that three calls draw them all. It refers to the rooms, which must outlive its use.
class ModelBatch {
public:
    /// The rooms of the layer, in as many batches as 16-bit indices make necessary.
    [[nodiscard]] static std::vector<ModelBatch> of(const QJNodeGroup& layer);

    /// Uploads the vertices of the rooms that have changed. Outline colours stay as they were when it was built.
    void refresh();

    /// With the model program bound. The roofs show the bound texture if `texturedRoofs` is set.
    void drawFaces(QJShader20& program, bool texturedRoofs) const;
    void drawOutlines(QJShader20& program) const;
    /// With the depth program bound.
    void drawDepth() const;

private:
    struct Member {
        QJModelNode* model;
        size_t firstVertex;
        /// As last uploaded. Hiding and fading a room set none of its dirty bits.
        bool isShown;
        float alpha;
    };

    explicit ModelBatch(std::vector<Member> members);

    std::vector<Member> members_;
    GLVertexBuffer vertices_;
    GLVertexBuffer outlineColors_;
    GLIndexList indices_;
    IndexRange roofs_;
    IndexRange walls_;
    IndexRange outlines_;
};
