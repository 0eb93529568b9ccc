#pragma once

#include <memory>

#include "scene/QJNodeGroup.h"

class QJGLImageNode;
class QJImage;

/// What the compass and the watermark share: pictures that stay at one place on the screen, whatever the camera does.
/// The local matrix carries them to that place in the view plane.
class QJOverlayNode : public QJNodeGroup {
public:
    /// The size of the first picture in screen points, scale included. Not written without a picture.
    void getPointSize(Vec2f& size) const;
    /// Puts the centre at a screen point, until the viewport changes. Needs a view.
    void setPointPosition(Vec2f point);
    /// Places the overlay this many screen points from the two edges that meet in its corner of the screen.
    virtual void updatePointPosition(float dx, float dy) = 0;
    /// Scales the pictures about their centre, and fits them to the viewport as it is now.
    void setScale(Vec3f factors) override;

protected:
    explicit QJOverlayNode(QJNodeType type) { type_ = type; }

    /// Adds a child that shows `image`, `height` screen points high.
    QJGLImageNode* addPicture(std::unique_ptr<QJImage> image, float height);
    /// Zero without a picture.
    [[nodiscard]] Vec2f halfPointSize() const;
    [[nodiscard]] const Vec2f& pointPosition() const { return pointPosition_; }

private:
    Vec2f pointPosition_;
};
