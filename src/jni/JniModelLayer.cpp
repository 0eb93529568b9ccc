/*
 * Gives Java the model and external model layers of a floor, lists and counts their features, and
 * switches how a layer is rendered. The two finders turn a view handle and a group id into a layer
 * handle, and the other natives take that handle back. Both kinds of layer go through the same
 * helpers; they differ in the node type searched for and in the function that builds each Java
 * object.
 */
#include "com_quojin_android_map_layer_JniModelLayer.h"
#include "features/areas/QJModelNode.h"
#include "features/models/QJExternalModelNode.h"
#include "jni/shared/Features.h"
#include "jni/shared/MapLayers.h"
#include "jni/support/Bridge.h"

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniModelLayer_getQJModelLayer(JNIEnv* env, jclass,
                                                                                        jlong viewHandle,
                                                                                        jint groupId) {
    return firstLayerHandle(env, viewHandle, groupId, QJ_NODE_MODEL_LAYER);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniModelLayer_getQJModels(JNIEnv* env, jclass,
                                                                                      jlong layerHandle,
                                                                                      jlong databaseHandle) {
    // The handles change places here: Java passes the layer first, while the helper takes the
    // database first. Both are jlong, so the compiler would not notice a swap.
    return listFeatures(env, databaseHandle, layerHandle, newJavaModel);
}

JNIEXPORT jint JNICALL Java_com_quojin_android_map_layer_JniModelLayer_getCount(JNIEnv*, jclass, jlong layerHandle) {
    return countChildren(layerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniModelLayer_setRenderMode(JNIEnv* env, jclass,
                                                                                     jlong layerHandle,
                                                                                     jint selectedOnly) {
    withHandle<QJNode>(env, layerHandle, [&](QJNode& layer) {
        // Zero selects kAll, and every other value, negative ones included, selects kSelectedOnly.
        layer.setRenderMode(selectedOnly != 0 ? QJNode::RenderMode::kSelectedOnly : QJNode::RenderMode::kAll);
    });
}

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniModelLayer_getQJExternalModelLayer(JNIEnv* env, jclass,
                                                                                                jlong viewHandle,
                                                                                                jint groupId) {
    return firstLayerHandle(env, viewHandle, groupId, QJ_NODE_EXTERNAL_MODEL_LAYER);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniModelLayer_getQJExternalModels(JNIEnv* env, jclass,
                                                                                              jlong layerHandle,
                                                                                              jlong databaseHandle) {
    // The database comes before the layer here too, as in getQJModels.
    return listFeatures(env, databaseHandle, layerHandle, newJavaExternalModel);
}

JNIEXPORT jint JNICALL Java_com_quojin_android_map_layer_JniModelLayer_getExternalModelCount(JNIEnv*, jclass,
                                                                                             jlong layerHandle) {
    // Counts the children just as getCount does, so both kinds of layer give their number the same
    // way.
    return countChildren(layerHandle);
}
