/*
 * Puts text markers on a floor from Java marker objects. createTextLayer gives Java a layer
 * handle, which the natives for adding, removing and deleting take back. The shared addMarkers
 * template does the adding with two callbacks: addTextMarker creates the text at its position or
 * answers kNoMarker, and styleTextMarker then sets height, font size and colours, for which it
 * needs the text already stored in the node.
 */
#include "com_quojin_android_map_layer_JniTextLayer.h"
#include "database/data/points/QJPointText.h"
#include "features/markers/QJPointTextLayer.h"
#include "features/markers/QJPointTextNode.h"
#include "jni/shared/MarkerLayers.h"
#include "jni/shared/PointMarkers.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJLayerGroupNode.h"

namespace {

constexpr char kStyleClass[] = "com/quojin/android/map/marker/QJTextMarker$TextMarkerStyle";

// Refuses a marker without a style or a position before touching the layer, so a failed marker
// leaves nothing behind.
int addTextMarker(QJPointTextLayer& layer, const JavaObject& marker) {
    if (!marker.callObject("getTextStyle", kStyleClass)) return kNoMarker;
    const auto position = readMarkerPoint(marker);
    if (!position) return kNoMarker;
    const Vec2d point(roundToFloat(position->x()), roundToFloat(position->y()));
    if (marker.call<jboolean>("getMulti")) {
        // A list of strings selects the overload for several lines, while the C string below
        // selects the one for a single text.
        return layer.addPointTextNodeByMapCoord(JavaList(marker, "getMultiText").texts(), point);
    }
    // The temporary string lives until the end of this statement, so the pointer is valid only
    // during the call. A null text still adds a marker, with an empty string.
    return layer.addPointTextNodeByMapCoord(marker.callString("getText").value_or("").c_str(), point);
}

void styleTextMarker(QJPointTextNode& node, const JavaObject& marker) {
    // Comes before the style test, so the height is applied even when the style turns out to be
    // null.
    applyMarkerHeight(node, marker, "getQJTextMarkerOffsetModeValue");
    const JavaObject style = marker.callObject("getTextStyle", kStyleClass);
    if (!style) return;

    // The text node multiplies by the number of lines once more; hosts choose their sizes with that in mind.
    const QJText& text = *node.getPointTextData()->text;
    // Three lines at size 12 set a font size of 36, and a single line sets 12. A text that is not
    // single-line and has no lines counts 0, which makes the size 0 too.
    const size_t lineCount = text.singleLine ? 1 : text.lines.size();
    node.setFontSize(style.call<jfloat>("getFontSize") * static_cast<float>(lineCount));
    node.setFillColor(toFloatColor(style.call<jint>("getFillColor")));
    node.setStrokeColor(toFloatColor(style.call<jint>("getStrokeColor")));
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniTextLayer_createTextLayer(JNIEnv* env, jclass,
                                                                                       jlong viewHandle, jint groupId) {
    return withFloor(env, viewHandle, groupId,
                     [](QJLayerGroupNode& floor) { return toHandle(floor.createPointTextLayer()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniTextLayer_addTextMarkers(JNIEnv* env, jclass,
                                                                                     jlong layerHandle,
                                                                                     jobject markers) {
    addMarkers<QJPointTextLayer, QJPointTextNode>(env, layerHandle, markers, addTextMarker, styleTextMarker);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniTextLayer_removeTextMarker(JNIEnv* env, jclass,
                                                                                       jlong layerHandle,
                                                                                       jlong markerHandle) {
    removeMarker<QJPointTextLayer>(env, layerHandle, markerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniTextLayer_removeAllTextMarkers(JNIEnv* env, jclass,
                                                                                           jlong layerHandle) {
    removeAllMarkers<QJPointTextLayer>(env, layerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniTextLayer_deleteTextLayer(JNIEnv* env, jclass,
                                                                                      jlong layerHandle) {
    deleteMarkerLayer<QJPointTextLayer>(env, layerHandle);
}
