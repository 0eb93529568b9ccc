/*
 * Derives the target and view matrix from the public pose fields.
 */
#include "view/QJCamera.h"

#include <utility>

void QJCamera::update() {
    // The exchange zeroes the move, so it applies once.
    position += std::exchange(pendingTranslation, Vec3f());

    const Matrixf orientation = Matrixf::rotate(pitch, kAxisX) * Matrixf::rotate(yaw, kAxisZ);
    const Vec3f forward = kAxisY * orientation;
    target_ = position + forward;
    viewMatrix_.makeLookAt(position, Vec3d(position) + Vec3d(forward), kAxisZ * orientation);
}
