/*
 * Passes Java, as a handle, the layer that `firstLayerHandle` yields for a view, a group and the
 * type `QJ_NODE_POLYGON_LAYER`.
 */
#include "com_quojin_android_map_layer_JniGroundLayer.h"
#include "jni/shared/MapLayers.h"
#include "jni/support/Bridge.h"

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniGroundLayer_createLayer(JNIEnv* env, jclass,
                                                                                     jlong viewHandle, jint groupId) {
    return firstLayerHandle(env, viewHandle, groupId, QJ_NODE_POLYGON_LAYER);
}
