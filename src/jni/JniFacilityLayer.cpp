/*
 * Gives Java a group's facility layer as a handle, and takes that handle back to list the layer's
 * features or count its children. Listing also needs the handle of a database. The work is done by
 * shared helpers.
 */
#include "com_quojin_android_map_layer_JniFacilityLayer.h"
#include "features/labels/QJFacilityNode.h"
#include "jni/shared/Features.h"
#include "jni/shared/MapLayers.h"
#include "jni/support/Bridge.h"

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniFacilityLayer_getFacilityLayer(JNIEnv* env, jclass,
                                                                                            jlong viewHandle,
                                                                                            jint groupId) {
    return firstLayerHandle(env, viewHandle, groupId, QJ_NODE_FACILITY_LAYER);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniFacilityLayer_getFacilityMarkers(JNIEnv* env, jclass,
                                                                                                jlong databaseHandle,
                                                                                                jlong layerHandle) {
    // `newJavaFacility` is the one part of this call that is particular to facilities; the listing
    // itself is shared.
    return listFeatures(env, databaseHandle, layerHandle, newJavaFacility);
}

JNIEXPORT jint JNICALL Java_com_quojin_android_map_layer_JniFacilityLayer_getCount(JNIEnv*, jclass, jlong layerHandle) {
    return countChildren(layerHandle);
}
