// The natives of JniMarker that read a line's smoothed course.

#include "com_quojin_android_map_marker_JniMarker.h"
#include "features/lines/QJLineNode.h"
#include "jni/support/Bridge.h"

// The points come from the smoothed course, not from the ones Java supplied. An unknown line gives
// an empty list.
JNIEXPORT jobject JNICALL Java_com_quojin_android_map_marker_JniMarker_getSmoothCoords(JNIEnv* env, jclass,
                                                                                       jlong lineHandle) {
    return guarded(env, [&] {
        JavaList coords(env);
        if (const auto* line = fromHandle<QJLineNode>(lineHandle)) addMapPoints(coords, line->getSmoothVertices());
        return coords;
    });
}

JNIEXPORT jdoubleArray JNICALL Java_com_quojin_android_map_marker_JniMarker_getSmoothAngle(JNIEnv* env, jclass,
                                                                                           jlong lineHandle) {
    return guarded(env, [&] {
        const auto* line = fromHandle<QJLineNode>(lineHandle);
        // An unknown line gives an empty array.
        if (!line) return std::vector<jdouble>();
        // Copies the angles into jdouble elements, as the Java array needs. begin() and end() come
        // from two calls, so getSmoothAngles must return a reference to the same container each
        // time.
        return std::vector<jdouble>(line->getSmoothAngles().begin(), line->getSmoothAngles().end());
    });
}
