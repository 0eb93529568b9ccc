#pragma once

#include "scene/QJTextureNode.h"

class QJImage;

/// What `QJImageNode` and `QJGLImageNode` share: a quad that shows a `QJImage`, loads it at the first draw, and is
/// sized in screen points with the picture's proportions.
class QJPictureNode : public QJTextureNode {
public:
    /// Null when the data is no image.
    [[nodiscard]] QJImage* getImageData() const { return image_; }

    /// The width is negative until one of the two has been set, or the quad built.
    [[nodiscard]] float getWidth() const { return size_.x(); }
    [[nodiscard]] float getHeight() const { return size_.y(); }
    /// Each sets the other side too, so the later call wins. A length that is not positive and finite counts as 0, and
    /// a missing picture has no width. The corners follow when they are next built.
    void setWidth(float width);
    void setHeight(float height);

    /// Gives the point range the picture's proportions, without loading the pixels.
    virtual void initPointRange() = 0;
    void draw(char pass) override;

protected:
    QJPictureNode(QJData* data, QJTextureNodeDisplayMode mode, float height);

    void setSize(const Vec2f& size) { size_ = pointRange_ = size; }
    /// The size in screen points, after working out a width that is not known yet.
    Vec2f completeSize();

private:
    static constexpr float kUnsized = -1;

    QJImage* image_;
    Vec2f size_;
};
