// The natives of JniMarker that change text, image and location markers.

#include "com_quojin_android_map_marker_JniMarker.h"
#include "features/labels/QJLabelNode.h"
#include "features/markers/QJLocationNode.h"
#include "features/markers/QJPointImageNode.h"
#include "features/markers/QJPointTextNode.h"
#include "jni/support/Bridge.h"

namespace {

// Shared by text and image markers, which are moved by a map point alone, without a floor. An
// unreadable point leaves the marker in place.
void moveMarker(QJPointMarkerNode& marker, const JavaObject& position) {
    if (const auto point = readMapPoint(position)) marker.updatePositionByMapCoord(*point);
}

// Unlike moveMarker, this also needs the floor and a height, which becomes the third coordinate:
// (10, 20) with a height of 2 gives (10, 20, 2). An unreadable point skips the call, so the floor
// and height do not change either.
void moveLocation(QJLocationNode& marker, int groupId, int extra, const JavaObject& position, float height) {
    if (const auto point = readMapPoint(position))
        marker.updatePositionByMapCoord(groupId, extra, Vec3d(*point, height));
}

}  // namespace

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updatePositionTextMarker(JNIEnv* env, jclass,
                                                                                             jlong markerHandle,
                                                                                             jobject position) {
    withHandle<QJPointTextNode>(env, markerHandle, [&](QJPointTextNode& marker) {
        moveMarker(marker, {env, position});
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateText(JNIEnv* env, jclass, jlong markerHandle,
                                                                               jstring text) {
    withHandle<QJPointTextNode>(env, markerHandle, [&](QJPointTextNode& marker) {
        // A null text becomes an empty one, so it clears the marker's text. The temporary string
        // lives until changeText returns, which makes passing its c_str() valid for the length of
        // the call.
        marker.changeText(readString(env, text).value_or("").c_str());
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setFontSize(JNIEnv* env, jclass, jlong nodeHandle,
                                                                                jfloat size) {
    // The handle may belong to a text marker or to a label, so both types are tried with it. This
    // relies on withHandle leaving out the lambda when the node is of the other type.
    withHandle<QJPointTextNode>(env, nodeHandle, [&](QJPointTextNode& marker) { marker.setFontSize(size); });
    withHandle<QJLabelNode>(env, nodeHandle, [&](QJLabelNode& label) { label.setFontSize(size); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updatePositionImageMarker(JNIEnv* env, jclass,
                                                                                              jlong markerHandle,
                                                                                              jobject position) {
    withHandle<QJPointImageNode>(env, markerHandle, [&](QJPointImageNode& marker) {
        // Goes through the same helper as text markers, so the two treat an unreadable position
        // alike.
        moveMarker(marker, {env, position});
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateAngleImageMarker(JNIEnv* env, jclass,
                                                                                           jlong markerHandle,
                                                                                           jfloat angle) {
    // Changes the angle alone. To move and turn in one call, Java uses updateImageMarkerPO.
    withHandle<QJPointImageNode>(env, markerHandle, [&](QJPointImageNode& marker) { marker.updateRotate(angle); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateImageMarkerPO(JNIEnv* env, jclass,
                                                                                        jlong markerHandle,
                                                                                        jobject position,
                                                                                        jfloat angle) {
    withHandle<QJPointImageNode>(env, markerHandle, [&](QJPointImageNode& marker) {
        // The angle is set even when the position cannot be read, so a bad point costs the move
        // but not the turn.
        moveMarker(marker, {env, position});
        marker.updateRotate(angle);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateHeightImageMarker(JNIEnv* env, jclass,
                                                                                            jlong markerHandle,
                                                                                            jfloat height) {
    withHandle<QJPointImageNode>(env, markerHandle, [&](QJPointImageNode& marker) {
        // The height is stored as the user offset, so the marker is switched to that mode as well.
        // It stays in it after the call, whichever mode it had before.
        marker.setOffsetMode(QJPointImageOffsetMode::kUserOffset);
        marker.setUserOffset(height);
    });
}

JNIEXPORT jfloat JNICALL Java_com_quojin_android_map_marker_JniMarker_getImageMarkerHeight(JNIEnv* env, jclass,
                                                                                           jlong markerHandle) {
    // Returns the user offset without looking at the offset mode, so for a marker in another mode
    // this is not necessarily the offset in use.
    return withHandle<QJPointImageNode>(env, markerHandle,
                                        [](const QJPointImageNode& marker) { return marker.getUserOffset(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateImageMarkerSize(JNIEnv* env, jclass,
                                                                                          jlong markerHandle,
                                                                                          jfloat width, jfloat height) {
    withHandle<QJPointImageNode>(env, markerHandle, [&](QJPointImageNode& marker) {
        // The height is set last and so has the final say where the two conflict, the reverse of
        // updateImageForImageMarker.
        marker.setWidth(width);
        marker.setHeight(height);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateImageForImageMarker(
    JNIEnv* env, jclass, jlong markerHandle, jobject bitmap, jint width, jint height, jstring imageName) {
    withHandle<QJPointImageNode>(env, markerHandle, [&](QJPointImageNode& marker) {
        const auto picture = copyBitmap(env, bitmap);
        // If the bitmap cannot be copied, the marker keeps its old image and also its old size,
        // since the sizes below are not reached.
        if (!picture || !picture->pixels) return;
        const std::string name = readString(env, imageName).value_or("");
        // Two pairs of sizes are at work. The picture's own width and height describe the pixel
        // buffer and must match it, while the Java arguments set the size of the marker. A bitmap
        // of 64 by 64 can thus be shown on a marker of 32 by 32. The raw pointer belongs to
        // picture, which goes away when the lambda ends.
        marker.changeImage(picture->pixels.get(), picture->width, picture->height, name.c_str());
        // Here the width wins, unlike in the other natives that size a marker.
        marker.setHeight(static_cast<float>(height));
        marker.setWidth(static_cast<float>(width));
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setAlwaysShow(JNIEnv* env, jclass,
                                                                                  jlong markerHandle, jboolean always) {
    // Passes the flag on as it is, so false takes back an earlier true.
    withHandle<QJPointImageNode>(env, markerHandle, [&](QJPointImageNode& marker) { marker.alwaysShow(always); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updatePositionLocationMarker(
    JNIEnv* env, jclass, jlong markerHandle, jint groupId, jint extra, jobject position, jfloat height) {
    withHandle<QJLocationNode>(env, markerHandle, [&](QJLocationNode& marker) {
        // Position, floor and height change together here, while the angle stays as it was.
        moveLocation(marker, groupId, extra, {env, position}, height);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateOrientationLocationMarker(JNIEnv* env, jclass,
                                                                                                    jlong markerHandle,
                                                                                                    jfloat angle) {
    // Turns the marker without touching its floor, position or height.
    withHandle<QJLocationNode>(env, markerHandle, [&](QJLocationNode& marker) { marker.updateRotate(angle); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_updateOPLocationMarker(
    JNIEnv* env, jclass, jlong markerHandle, jint groupId, jint extra, jfloat angle, jobject position, jfloat height) {
    withHandle<QJLocationNode>(env, markerHandle, [&](QJLocationNode& marker) {
        // Both steps run in each call: the move is skipped for an unreadable point, the turn is
        // not. The floor and the extra int go to the node unchanged, as in
        // updatePositionLocationMarker.
        moveLocation(marker, groupId, extra, {env, position}, height);
        marker.updateRotate(angle);
    });
}
