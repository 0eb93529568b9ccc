// The native of JniMarker that takes a polygon mark.

#include "com_quojin_android_map_marker_JniMarker.h"
#include "features/polygons/QJPolygonMarkNode.h"
#include "jni/support/Bridge.h"
#include "scene/QJNodeCoordConversion.h"

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_marker_JniMarker_polygonContain(JNIEnv* env, jclass,
                                                                                       jlong markHandle,
                                                                                       jobject coord) {
    return withHandle<QJPolygonMarkNode>(env, markHandle, [&](const QJPolygonMarkNode& mark) {
        const auto mapPoint = readMapPoint({env, coord});
        if (!mapPoint) return false;
        // Into the layer's frame, not the floor's: the mark moves with its floor.
        Vec3f point(Vec2f(*mapPoint), 0);
        return QJConvertMapCoordToLayerNodeCoord(dynamic_cast<QJNodeGroup*>(mark.getParent()), point) &&
               mark.contain({point.x(), point.y()});
    });
}
