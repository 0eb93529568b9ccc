// The natives of JniMarker that take any node, or a room.

#include "com_quojin_android_map_marker_JniMarker.h"
#include "database/QJDataBaseComplier.h"
#include "features/areas/QJModelNode.h"
#include "jni/shared/Features.h"
#include "jni/support/Bridge.h"

// Turns the boolean into one of two render modes: true limits the node to kSelectedOnly, false
// restores kAll.
JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setRenderMode(JNIEnv* env, jclass, jlong nodeHandle,
                                                                                  jboolean selectedOnly) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) {
        node.setRenderMode(selectedOnly ? QJNode::RenderMode::kSelectedOnly : QJNode::RenderMode::kAll);
    });
}

// Works on the same selected state as JniLayer's setSelectable, so whichever native is called last
// decides the value.
JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setSelected(JNIEnv* env, jclass, jlong nodeHandle,
                                                                                jboolean selected) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setSelected(selected); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_marker_JniMarker_getSelected(JNIEnv* env, jclass,
                                                                                    jlong nodeHandle) {
    // Also reports a selection that was given when the node was added, since addLineMarker copies
    // the marker's isSelected to each of its nodes.
    return withHandle<QJNode>(env, nodeHandle, [](const QJNode& node) { return node.getSelected(); });
}

// Applies to the one node behind the handle. A line marker made of several pieces therefore needs
// a call for each handle in its list.
JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setVisible(JNIEnv* env, jclass, jlong nodeHandle,
                                                                               jboolean visible) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setVisible(visible); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_marker_JniMarker_getVisible(JNIEnv* env, jclass,
                                                                                   jlong nodeHandle) {
    // Reads the node's own setting through getVisible, the same value JniLayer's getVisible
    // returns.
    return withHandle<QJNode>(env, nodeHandle, [](const QJNode& node) { return node.getVisible(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setMasked(JNIEnv* env, jclass, jlong nodeHandle,
                                                                              jboolean masked) {
    // The masked state has its own setter, apart from visibility and selection, so this call
    // leaves those two to their own natives.
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setMasked(masked); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_marker_JniMarker_getMasked(JNIEnv* env, jclass,
                                                                                  jlong nodeHandle) {
    return withHandle<QJNode>(env, nodeHandle, [](const QJNode& node) { return node.getMasked(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setHighlight(JNIEnv* env, jclass, jlong nodeHandle,
                                                                                 jboolean highlight) {
    // Highlighting is set apart from selection: this native does not call setSelected, and
    // setSelected above does not call setHighlight.
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setHighlight(highlight); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_marker_JniMarker_getHighlight(JNIEnv* env, jclass,
                                                                                     jlong nodeHandle) {
    return withHandle<QJNode>(env, nodeHandle, [](const QJNode& node) { return node.getHighlight(); });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_marker_JniMarker_getModelByHandle(JNIEnv* env, jclass,
                                                                                        jlong databaseHandle,
                                                                                        jlong modelHandle) {
    // The model is resolved first and the database inside the lambda, as both are needed: the node
    // identifies the room and the database supplies what newBriefJavaModel looks up.
    return withHandle<QJModelNode>(env, modelHandle, [&](const QJModelNode& model) {
        const auto* database = fromHandle<QJDataBaseComplier>(databaseHandle);
        // Without a database the result is an empty JavaObject, not one that is partly filled in.
        return database ? newBriefJavaModel(env, *database, model) : JavaObject();
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_marker_JniMarker_setQJModelColor(JNIEnv* env, jclass,
                                                                                    jlong modelHandle, jint argb) {
    // The colour is set through QJPlaneNode, while the getter below asks for QJModelNode. The
    // template argument decides which handles a native accepts, so the two should not be aligned
    // without checking who passes what. The packed int is split into float parts first, because
    // the node stores its colour that way.
    withHandle<QJPlaneNode>(env, modelHandle, [&](QJPlaneNode& node) { node.setColor(toFloatColor(argb)); });
}

JNIEXPORT jint JNICALL Java_com_quojin_android_map_marker_JniMarker_getQJModelColor(JNIEnv* env, jclass,
                                                                                    jlong modelHandle) {
    // The reverse of the setter's conversion: getIntColor gets a pointer to the colour's float
    // parts and packs them into one int for Java.
    return withHandle<QJModelNode>(env, modelHandle,
                                   [](const QJModelNode& model) { return getIntColor(model.getColor().ptr()); });
}
