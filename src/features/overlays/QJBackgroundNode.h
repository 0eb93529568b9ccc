#pragma once

#include <memory>
#include <vector>

#include "scene/QJNode.h"

class QJTexture;

/// A picture behind the whole map, centred in the viewport. It belongs to the view, not to a node tree.
class QJBackgroundNode : public QJNode {
public:
    QJBackgroundNode();
    ~QJBackgroundNode() override;

    /// Copies an RGBA picture and builds the quad. An empty picture, or fewer bytes than it needs, changes nothing.
    void initImage(int width, int height, const unsigned char* pixels, unsigned byteCount);
    /// Makes each pixel cover one screen point of the present viewport; the quad stretches with later ones. Needs a
    /// picture, and a view that has its viewport.
    void constructVertices();

    /// Null before `initImage`.
    [[nodiscard]] QJTexture* getImageData() const { return image_.get(); }
    /// A triangle strip in device coordinates; empty until the quad is built.
    [[nodiscard]] const std::vector<Vec3f>& getVertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Vec2f>& getTextureCoords() const { return textureCoords_; }

private:
    std::unique_ptr<QJTexture> image_;
    std::vector<Vec3f> vertices_;
    std::vector<Vec2f> textureCoords_;
};
