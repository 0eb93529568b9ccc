#pragma once

#include <string>

#include "features/overlays/QJOverlayNode.h"

/// A small picture whose corner of the screen is the bottom right one.
class QJWaterMarkNode : public QJOverlayNode {
public:
    /// Names a built-in picture of the host. An empty name, or null, stands for the engine's own.
    explicit QJWaterMarkNode(const char* imageName);

    /// Makes the picture.
    void init();
    /// In screen points; the width follows, and the centre stays.
    void setHeight(float height);
    /// The centre comes to lie on a whole screen point.
    void updatePointPosition(float dx, float dy) override;
    /// In the view plane; empty before the first draw.
    const BoundingBox& getBoundingBox() override;

private:
    std::string imageName_;
    QJGLImageNode* image_ = nullptr;
};
