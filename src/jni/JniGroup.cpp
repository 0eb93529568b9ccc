/*
 * Lets Java fetch a floor of a view by its group id and then move it or change its alpha. The
 * handle from `getQJGroup` is what the other two natives take, and they treat it as a plain
 * `QJNode`, using nothing that is particular to floors.
 */
#include "com_quojin_android_map_layer_JniGroup.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJLayerGroupNode.h"

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniGroup_getQJGroup(JNIEnv*, jclass, jlong viewHandle,
                                                                              jint groupId) {
    return toHandle(findFloor(viewHandle, groupId));
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniGroup_move(JNIEnv* env, jclass, jlong nodeHandle, jfloat x,
                                                                       jfloat y, jfloat z) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setTranslate(Vec3f(x, y, z)); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniGroup_alpha(JNIEnv* env, jclass, jlong nodeHandle,
                                                                        jfloat factor) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.alpha(factor); });
}
