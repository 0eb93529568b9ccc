#pragma once

#include <cstdint>
#include <vector>

#include "scene/QJNode.h"

/// On which side of the mask polygons a mask darkens the screen. Every other value counts as `kInside`.
enum class QJMaskMode { kOutside = 0, kInside = 1 };

/// A dark, translucent rectangle over the screen, cut by mask polygons. It shows only while some node of its view is
/// masked.
///
/// The engine makes none. To show one, draw a `QJMaskPolygonLayer` after the scene, since every model layer clears the
/// stencil buffer, and then this node on top of everything, like an overlay.
class QJMaskNode : public QJNode {
public:
    QJMaskNode() { type_ = QJ_NODE_MASK; }

    [[nodiscard]] QJMaskMode getMaskMode() const { return maskMode_; }
    void setMaskMode(QJMaskMode mode) { maskMode_ = mode; }
    [[nodiscard]] const Vec4f& getColor() const { return color_; }
    void setColor(Vec4f color) { color_ = color; }
    /// In screen points. Set it before the first draw.
    [[nodiscard]] const Vec2f& getSize() const { return size_; }
    void setSize(Vec2f size) { size_ = size; }

    /// The rectangle's centre on the view plane.
    [[nodiscard]] const Vec3f& getPosition() const { return position_; }
    /// Centres the rectangle on a screen point. Needs the view.
    void setPointPosition(Vec2f point);

    /// On the view plane, around the origin. Both lists are empty until they are built.
    [[nodiscard]] const std::vector<Vec3f>& getVertices() const { return vertices_; }
    [[nodiscard]] const std::vector<uint16_t>& getIndices() const { return indices_; }

    virtual void init();
    virtual void lazzyInit();
    /// Builds the rectangle at the present size. Needs the view.
    virtual void constructVertices();
    void draw(char pass) override;

private:
    std::vector<Vec3f> vertices_;
    std::vector<uint16_t> indices_;
    QJMaskMode maskMode_ = QJMaskMode::kOutside;
    Vec4f color_{0.01f, 0.01f, 0.01f, 0.8f};
    Vec2f size_;
    Vec3f position_;
    bool initialized_ = false;
};
