#pragma once

#include <vector>

#include "scene/QJNode.h"

class QJPlane;

/// Shows a flat or extruded mesh. The mesh is the data's; the node adds colours and texture coordinates.
///
/// Light is baked into the colours here, so no normal ever reaches the GPU.
class QJPlaneNode : public QJNode {
public:
    explicit QJPlaneNode(QJData* data);

    /// Null when the data is no plane.
    [[nodiscard]] QJPlane* getPlaneData() const { return planeData_; }
    /// One for each vertex from the first `setColor` on, unless the subclass draws in one flat colour.
    [[nodiscard]] const std::vector<Vec4f>& getColors() const { return colors_; }
    [[nodiscard]] const std::vector<Vec2f>& getTextureCoords() const { return textureCoords_; }
    [[nodiscard]] float getAlpha() const { return alpha_; }

    /// Gives each vertex the colour, lit by its normal. A vertex without a normal is lit like a level face.
    virtual void setColor(const Vec4f& color);
    /// For subclasses that are lit: fills the data's normals.
    virtual void calcNormals() {}
    /// Sizes the texture coordinates to one for each vertex.
    void initTextureCoords();

    void setAlpha(float opacity) override;
    void alpha(float factor) override;

protected:
    [[nodiscard]] size_t vertexCount() const;
    /// How much light a vertex gets: from 0.5 to a little over 1.
    [[nodiscard]] float lightAt(size_t vertex) const;
    /// Sets the node's alpha and that of every colour. True if a colour changed.
    bool writeAlpha(float opacity);
    /// Gives each vertex its place in the colour map's texture; nothing while there is no such texture.
    void mapVerticesOntoColorMap();
    /// Feeds the functor the triangles of the data's index list.
    void feedFaceTriangles(QJTriangleFunctor* functor) const;

    std::vector<Vec4f> colors_;
    std::vector<Vec2f> textureCoords_;
    float alpha_ = 1.0f;

private:
    QJPlane* planeData_;
};
