/*
 * Connects Java to the image marker layers of a floor. Java obtains a layer handle, either of a
 * newly created layer or through the get-or-create call, and uses it to add, count and remove
 * markers or to delete the layer. Adding works with two functions given to a shared helper: one
 * creates a node from the marker's bitmap and position, the other applies height, style, size and
 * visibility to a node.
 */
#include "com_quojin_android_map_layer_JniImageMarkerLayer.h"
#include "features/markers/QJPointImageLayer.h"
#include "features/markers/QJPointImageNode.h"
#include "jni/shared/MarkerLayers.h"
#include "jni/shared/PointMarkers.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJLayerGroupNode.h"

namespace {

// In the form JNI expects: slashes between packages, and a dollar sign before the nested class.
constexpr char kStyleClass[] = "com/quojin/android/map/marker/QJImageMarker$ImageMarkerStyle";

int addImageMarker(QJPointImageLayer& layer, const JavaObject& marker) {
    // The style is not used until `styleImageMarker`, but a marker without one is refused here,
    // before its bitmap is copied.
    if (!marker.callObject("getImageStyle", kStyleClass)) return kNoMarker;
    const auto position = readMarkerPoint(marker);
    const auto bitmap = copyBitmap(marker.env(), marker.callObject("getBitmap", kBitmapClass).get());
    if (!position || !bitmap) return kNoMarker;
    // A missing hash name is no reason to refuse the marker; it becomes the empty string.
    const std::string name = marker.callString("getHashName").value_or("");
    // The layer gets a bare pointer, while the pixels still belong to the local `bitmap`, which
    // goes away when this function returns.
    return layer.addPointImageNodeByMapCoord(name.c_str(), bitmap->pixels.get(), bitmap->width, bitmap->height,
                                             *position);
}

void styleImageMarker(QJPointImageNode& node, const JavaObject& marker) {
    applyMarkerHeight(node, marker, "getQJImageMarkerOffsetModeValue");
    if (const JavaObject style = marker.callObject("getImageStyle", kStyleClass)) {
        // Java's integers become enum values without a range check, so the numbers on the Java
        // side have to match the enumerators.
        node.setRenderMode(QJPointImageRenderMode{style.call<jint>("getRenderModeValue")});
        node.setAnchorMode(QJPointImageAnchorMode{style.call<jint>("getAnchorModeValue")});
    }
    const jint width = marker.call<jint>("getW");
    const jint height = marker.call<jint>("getH");
    // Width and height are applied together or not at all: 64 by 0 leaves the node's size
    // untouched.
    if (width > 0 && height > 0) {
        node.setWidth(static_cast<float>(width));
        node.setHeight(static_cast<float>(height));
    }
    node.alwaysShow(marker.call<jboolean>("getAlwaysShows"));
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniImageMarkerLayer_createImageMarkerLayer(JNIEnv* env,
                                                                                                     jclass,
                                                                                                     jlong viewHandle,
                                                                                                     jint groupId) {
    return withFloor(env, viewHandle, groupId,
                     [](QJLayerGroupNode& floor) { return toHandle(floor.createPointImageLayer()); });
}

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniImageMarkerLayer_getOrCreateImageMarkerLayer(
    JNIEnv* env, jclass, jlong viewHandle, jint groupId) {
    return withFloor(env, viewHandle, groupId,
                     [](QJLayerGroupNode& floor) { return toHandle(floor.getOrCreatePointImageLayer()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniImageMarkerLayer_addImageMarkersWithImages(
    JNIEnv* env, jclass, jlong layerHandle, jobject markers) {
    addMarkers<QJPointImageLayer, QJPointImageNode>(env, layerHandle, markers, addImageMarker, styleImageMarker);
}

JNIEXPORT jint JNICALL Java_com_quojin_android_map_layer_JniImageMarkerLayer_getCount(JNIEnv* env, jclass,
                                                                                      jlong layerHandle) {
    // Counting needs nothing particular to image markers, so the handle is read as a general node
    // group.
    return withHandle<QJNodeGroup>(env, layerHandle,
                                   [](const QJNodeGroup& layer) { return layer.getChildrenNumber(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniImageMarkerLayer_removeImageMarker(JNIEnv* env, jclass,
                                                                                               jlong layerHandle,
                                                                                               jlong markerHandle) {
    removeMarker<QJPointImageLayer>(env, layerHandle, markerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniImageMarkerLayer_removeAll(JNIEnv* env, jclass,
                                                                                       jlong layerHandle) {
    removeAllMarkers<QJPointImageLayer>(env, layerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniImageMarkerLayer_deleteLayer(JNIEnv* env, jclass,
                                                                                         jlong layerHandle) {
    deleteMarkerLayer<QJPointImageLayer>(env, layerHandle);
}
