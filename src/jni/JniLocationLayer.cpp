/*
 * Shows location markers on a layer of their own. Adding runs through the shared addMarkers, which
 * is given two steps: addLocationMarker creates and places a node and reports its index, and
 * styleLocationMarker sets its angle and size. A marker that has no point or cannot be placed
 * leaves no node behind. Removing markers and deleting the layer are left to the shared helpers.
 */
#include "com_quojin_android_map_layer_JniLocationLayer.h"
#include "features/markers/QJLocationLayer.h"
#include "features/markers/QJLocationNode.h"
#include "jni/shared/MarkerLayers.h"
#include "jni/shared/PointMarkers.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJSceneNode.h"

namespace {

/// `reserved` is the native's int, which is handed on to the node and changes nothing.
int addLocationMarker(QJLocationLayer& layer, const JavaObject& marker, jint reserved) {
    const auto point = readMarkerPoint(marker);
    // Checked before the node is made, so there is nothing to undo.
    if (!point) return kNoMarker;
    // The ground offset becomes the third coordinate: a point (10, 20) with an offset of 1.5 is
    // placed at (10, 20, 1.5).
    const Vec3d position(*point, marker.call<jfloat>("getOffsetOfGround"));
    const jint groupId = marker.call<jint>("getGroupId");
    // A missing path becomes an empty string, so addLocationNode gets valid C strings in both
    // places. The two have the same type, so swapping them would compile: the static image comes
    // first, the active one second.
    const std::string dome = marker.callString("getStaticImagePath").value_or("");
    const std::string pointer = marker.callString("getActiveImagePath").value_or("");

    const int index = layer.addLocationNode(dome.c_str(), pointer.c_str());
    auto* node = static_cast<QJLocationNode*>(layer.getChild(index));
    // Placing is a method of the node, so the node has to be added before it is known whether its
    // position can be used. The index is returned when placing succeeds.
    if (node && node->updatePositionByMapCoord(groupId, reserved, position)) return index;
    // It would show the user at the scene's origin.
    layer.deleteNode(node);
    return kNoMarker;
}

// Width and height arrive from Java as ints and are converted to the floats the node takes. The
// width is set before the height, the order updateImageMarkerSize also uses.
void styleLocationMarker(QJLocationNode& node, const JavaObject& marker) {
    node.updateRotate(marker.call<jfloat>("getAngle"));
    node.setWidth(static_cast<float>(marker.call<jint>("getW")));
    node.setHeight(static_cast<float>(marker.call<jint>("getH")));
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniLocationLayer_createLoactionLayer(JNIEnv* env, jclass,
                                                                                               jlong viewHandle) {
    return withMap(env, viewHandle,
                   [](const QJView& view) { return toHandle(view.getSceneNode()->getOrCreateLocationLayer()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLocationLayer_addLoactionMarkers(JNIEnv* env, jclass,
                                                                                             jlong layerHandle,
                                                                                             jint reserved,
                                                                                             jobject markers) {
    // The shared addMarkers calls its add step with a layer and a marker alone, so the lambda
    // carries the extra int along.
    const auto add = [reserved](QJLocationLayer& layer, const JavaObject& marker) {
        return addLocationMarker(layer, marker, reserved);
    };
    addMarkers<QJLocationLayer, QJLocationNode>(env, layerHandle, markers, add, styleLocationMarker);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLocationLayer_removeMarker(JNIEnv* env, jclass,
                                                                                       jlong layerHandle,
                                                                                       jlong markerHandle) {
    removeMarker<QJLocationLayer>(env, layerHandle, markerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLocationLayer_removeAll(JNIEnv* env, jclass,
                                                                                    jlong layerHandle) {
    removeAllMarkers<QJLocationLayer>(env, layerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLocationLayer_deleteLayer(JNIEnv* env, jclass,
                                                                                      jlong layerHandle) {
    deleteMarkerLayer<QJLocationLayer>(env, layerHandle);
}
