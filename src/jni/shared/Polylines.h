#pragma once

// What the polyline natives of JniEase and JniUtils share.

#include <algorithm>
#include <vector>

#include "jni/support/Coords.h"

/// The list's map points at z = 0.
[[nodiscard]] std::vector<Vec3d> readPolyline(const JavaList& coords);

/// The heading at each of the list's map points.
[[nodiscard]] std::vector<double> headingsOf(const JavaList& coords);

[[nodiscard]] inline unsigned toSampleCount(jint count) {
    return static_cast<unsigned>(std::max(count, 0));
}
