#pragma once

// The Java objects for picked markers. Each has nothing set but its handles and its floor, which is -1 for a location.

#include "jni/shared/MarkerLayers.h"

[[nodiscard]] inline JavaObject pickPointImage(JNIEnv* env, const QJNode& node) {
    return newJavaMarker(env, "com/quojin/android/map/marker/QJImageMarker", node);
}

[[nodiscard]] inline JavaObject pickPointText(JNIEnv* env, const QJNode& node) {
    return newJavaMarker(env, "com/quojin/android/map/marker/QJTextMarker", node);
}

[[nodiscard]] inline JavaObject pickLocation(JNIEnv* env, const QJNode& node) {
    return newJavaMarker(env, "com/quojin/android/map/marker/QJLocationMarker", node);
}

/// `pick` has no use for this one, since its ray never hits a polygon mark.
[[nodiscard]] inline JavaObject pickPolygon(JNIEnv* env, const QJNode& node) {
    return newJavaMarker(env, "com/quojin/android/map/marker/QJPolygonMarker", node);
}
