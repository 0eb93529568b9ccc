/*
 * Draws polygon marks on a floor from Java marker objects, which may describe a free polygon, a
 * circle or a rectangle. createLayer gives Java the handle of a new layer, and the natives that
 * add and remove marks take that handle back. For adding, the shared addMarkers template is given
 * two callbacks: addMark puts the shape into the layer or answers kNoShapeAdded, and styleMark
 * sets the offset, colours and line of the node.
 */
#include <cmath>

#include "com_quojin_android_map_layer_JniSurfaceLayer.h"
#include "features/polygons/QJPolygonMarkLayer.h"
#include "features/polygons/QJPolygonMarkNode.h"
#include "jni/shared/MarkerLayers.h"
#include "jni/shared/Polylines.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJLayerGroupNode.h"

namespace {

constexpr char kStyleClass[] = "com/quojin/android/map/marker/QJPolygonMarker$PolygonMarkerStyle";
// JNI writes the class of an object array as a bracket, an L, the element class and a semicolon;
// the plain class name would not match what getRect returns.
constexpr char kMapCoordArrayClass[] = "[Lcom/quojin/android/map/geometry/QJMapCoord;";

// These numbers are shared with the Java marker's getPolygonType, so both sides have to change
// together. A value outside them adds no shape.
enum PolygonType : jint { kFreePolygon = 0, kCircle = 1, kRectangle = 2 };

int addCircle(QJPolygonMarkLayer& layer, const JavaObject& marker) {
    const auto centre = readMapPoint(marker.callObject("getCircleCenter", kMapCoordClass));
    if (!centre) return kNoShapeAdded;
    const unsigned segments = toSampleCount(marker.call<jint>("getCircleSegments"));
    // The overloads of this method are told apart by their arguments alone: radius, centre and
    // segments make a circle, two extents and a centre a rectangle, and a list of points a free
    // polygon.
    return layer.addPolygonMarkNodeByMapCoords(marker.call<jfloat>("getCircleRadius"), *centre, segments);
}

int addRectangle(QJPolygonMarkLayer& layer, const JavaObject& marker) {
    const JavaObject corners = marker.callObject("getRect", kMapCoordArrayClass);
    // Elements 0 and 1 are read next, so a shorter array is refused first. Further elements are
    // ignored.
    if (corners.arrayLength() < 2) return kNoShapeAdded;
    const auto first = readMapPoint(corners.arrayElement(0));
    const auto second = readMapPoint(corners.arrayElement(1));
    if (!first || !second) return kNoShapeAdded;

    const Vec2d diagonal = *second - *first;
    // Corners (10, 2) and (4, 6) have the diagonal (-6, 4), which gives extents of 6 and 4 around
    // the centre (7, 4). The absolute values let the two opposite corners come in either order.
    return layer.addPolygonMarkNodeByMapCoords(std::abs(diagonal.x()), std::abs(diagonal.y()), (*first + *second) / 2);
}

int addMark(QJPolygonMarkLayer& layer, const JavaObject& marker) {
    // A marker without a style is refused before anything is added, so no unstyled shape is left
    // in the layer.
    if (!marker.callObject("getPolygonStyle", kStyleClass)) return kNoShapeAdded;
    switch (marker.call<jint>("getPolygonType")) {
        case kFreePolygon:
            return layer.addPolygonMarkNodeByMapCoords(readMapPoints(JavaList(marker, "getPositionList")));
        case kCircle:
            return addCircle(layer, marker);
        case kRectangle:
            return addRectangle(layer, marker);
        default:
            return kNoShapeAdded;
    }
}

void styleMark(QJPolygonMarkNode& node, const JavaObject& marker) {
    // The number from Java becomes the enum without a range check, so setOffsetMode also receives
    // values that have no enumerator.
    const QJPolygonMarkOffsetMode mode{marker.call<jint>("getOffsetEnumValue")};
    node.setOffsetMode(mode);
    // The custom height is read from Java only in this mode; in the others the node keeps the user
    // offset it has.
    if (mode == QJPolygonMarkOffsetMode::kUser) node.setUserOffset(marker.call<jfloat>("getCustomHeightOffset"));

    const JavaObject style = marker.callObject("getPolygonStyle", kStyleClass);
    // The style is fetched from Java a second time here, so addMark's earlier test does not cover
    // this object. If it is null, the node keeps its own colours and line width but already has
    // its offset mode.
    if (!style) return;
    node.setColor(toFloatColor(style.call<jint>("getColor")));
    node.setAlpha(style.call<jfloat>("getAlpha"));
    node.setLineWidth(style.call<jfloat>("getStrokeWidth"));
    node.setLineColor(toFloatColor(style.call<jint>("getStrokeColor")));
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniSurfaceLayer_createLayer(JNIEnv* env, jclass,
                                                                                      jlong viewHandle, jint groupId) {
    return withFloor(env, viewHandle, groupId,
                     [](QJLayerGroupNode& floor) { return toHandle(floor.createPolygonMarkLayer()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniSurfaceLayer_addMarkers(JNIEnv* env, jclass,
                                                                                    jlong layerHandle,
                                                                                    jobject markers) {
    // A jlong carries no type, so the handle must come from createLayer above; the template
    // arguments decide what it is read as.
    addMarkers<QJPolygonMarkLayer, QJPolygonMarkNode>(env, layerHandle, markers, addMark, styleMark);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniSurfaceLayer_updateMarker(JNIEnv*, jclass, jlong, jobject) {
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniSurfaceLayer_removeMarker(JNIEnv* env, jclass,
                                                                                      jlong layerHandle,
                                                                                      jlong markerHandle) {
    removeMarker<QJPolygonMarkLayer>(env, layerHandle, markerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniSurfaceLayer_removeAll(JNIEnv* env, jclass,
                                                                                   jlong layerHandle) {
    removeAllMarkers<QJPolygonMarkLayer>(env, layerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniSurfaceLayer_deleteLayer(JNIEnv* env, jclass,
                                                                                     jlong layerHandle) {
    deleteMarkerLayer<QJPolygonMarkLayer>(env, layerHandle);
}
