#pragma once

#include "foundation/Math.h"

/// A free camera with z up, independent of any view. Angles are in radians.
class QJCamera {
public:
    /// Makes the pending move, aims along yaw and pitch, and rebuilds the view matrix.
    void update();

    /// The point one unit ahead of the camera, as of the last `update`.
    [[nodiscard]] const Vec3f& getTarget() const { return target_; }
    [[nodiscard]] const Matrixf& getViewMatrix() const { return viewMatrix_; }

    Vec3f position;
    Vec3f pendingTranslation;
    float yaw = 0;    ///< Counter-clockwise from the y axis.
    float pitch = 0;  ///< Up from level.

private:
    Vec3f target_;
    Matrixf viewMatrix_;
};
