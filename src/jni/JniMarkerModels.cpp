// The natives of JniMarker that take a dynamic model.

#include "com_quojin_android_map_marker_JniMarker.h"
#include "features/models/QJDynamicModelNode.h"
#include "jni/support/Bridge.h"

namespace {

// Moves a model to a map point on the given floor. If the coordinate cannot be read, the model
// stays where it is, and whether the move itself worked is not reported to the caller.
void moveTo(QJDynamicModelNode& model, jint groupId, jint extra, const JavaObject& coord) {
    if (const auto position = readMapPoint(coord)) model.updatePositionByMapCoord(groupId, extra, *position);
}

}  // namespace

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updatePositionDynamicMarker(
    JNIEnv* env, jclass, jlong modelHandle, jint groupId, jint extra, jobject coord) {
    // Changes the position alone; the model keeps the angle it had.
    withHandle<QJDynamicModelNode>(env, modelHandle, [&](QJDynamicModelNode& model) {
        moveTo(model, groupId, extra, {env, coord});
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateOrientationDynamicMarker(JNIEnv* env, jclass,
                                                                                                   jlong modelHandle,
                                                                                                   jfloat angle) {
    // Turns the model in place, without needing a floor or a coordinate.
    withHandle<QJDynamicModelNode>(env, modelHandle, [&](QJDynamicModelNode& model) { model.updateRotate(angle); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateOPDynamicMarker(JNIEnv* env, jclass,
                                                                                          jlong modelHandle,
                                                                                          jint groupId, jint extra,
                                                                                          jfloat angle, jobject coord) {
    withHandle<QJDynamicModelNode>(env, modelHandle, [&](QJDynamicModelNode& model) {
        // Position and angle are applied one after the other and do not depend on each other: with
        // an unreadable coordinate the model still turns, but does not move. Java passes the angle
        // before the coordinate, the opposite of the order used here.
        moveTo(model, groupId, extra, {env, coord});
        model.updateRotate(angle);
    });
}
