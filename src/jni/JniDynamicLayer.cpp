/*
 * Connects the Java side to the layer of dynamic models on a map. Java gets a layer handle from
 * `createDynamicLayer` and passes it back to add markers, remove one or all of them, or delete the
 * layer. Adding gives a shared helper two functions, one that creates a model node from a Java
 * marker and one that applies the marker's scale, position and angle to a node.
 */
#include "com_quojin_android_map_layer_JniDynamicLayer.h"
#include "features/markers/QJMarkerLayer.h"
#include "features/models/QJDynamicModelLayer.h"
#include "features/models/QJDynamicModelNode.h"
#include "jni/shared/MarkerLayers.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJSceneNode.h"

namespace {

std::optional<Vec2d> positionOf(const JavaObject& marker) {
    return readMapPoint(marker.callObject("getPosition", kMapCoordClass));
}

// The position is only tested here and is read again in `placeModel`. Testing it before the node
// is created keeps a marker without a usable position from leaving an unplaced model in the layer.
int addModel(QJDynamicModelLayer& layer, const JavaObject& marker) {
    const auto path = marker.callString("getImagePath");
    return path && positionOf(marker) ? layer.addDynamicModelNode(path->c_str()) : kNoMarker;
}

/// `reserved` is the native's int, which is handed on to the node and changes nothing.
void placeModel(QJDynamicModelNode& model, const JavaObject& marker, jint reserved) {
    model.updateScale(marker.call<jfloat>("getScale"));
    // A marker without a position still gets its scale and angle, and the node's position is left
    // alone.
    if (const auto position = positionOf(marker))
        model.updatePositionByMapCoord(marker.call<jint>("getGroupId"), reserved, *position);
    model.updateRotate(marker.call<jfloat>("getAngle"));
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniDynamicLayer_createDynamicLayer(JNIEnv* env, jclass,
                                                                                             jlong viewHandle) {
    // The layer is asked of the map's scene node, with no group id; the group comes from each
    // marker when its model is placed.
    return withMap(env, viewHandle,
                   [](QJView& view) { return toHandle(view.getSceneNode()->getOrCreateDynamicModelLayer()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniDynamicLayer_addDynamicMarkers(JNIEnv* env, jclass,
                                                                                           jlong layerHandle,
                                                                                           jint reserved,
                                                                                           jobject markers) {
    // The helper's callback receives just a node and its marker, so the lambda carries `reserved`
    // along.
    const auto place = [reserved](QJDynamicModelNode& model, const JavaObject& marker) {
        placeModel(model, marker, reserved);
    };
    addMarkers<QJDynamicModelLayer, QJDynamicModelNode>(env, layerHandle, markers, addModel, place);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniDynamicLayer_removeMarker(JNIEnv* env, jclass,
                                                                                      jlong layerHandle,
                                                                                      jlong markerHandle) {
    removeMarker<QJDynamicModelLayer>(env, layerHandle, markerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniDynamicLayer_removeAll(JNIEnv* env, jclass,
                                                                                   jlong layerHandle) {
    removeAllMarkers<QJDynamicModelLayer>(env, layerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniDynamicLayer_deleteLayer(JNIEnv* env, jclass,
                                                                                     jlong layerHandle) {
    deleteMarkerLayer<QJDynamicModelLayer>(env, layerHandle);
}
