/*
 * Lets Java choose which of a label layer's two texts is used and at what font size; each native
 * resolves the layer handle through withHandle and passes one value on.
 */
#include "com_quojin_android_map_layer_JniLabelLayer.h"
#include "features/labels/QJLabelLayer.h"
#include "jni/support/Bridge.h"

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLabelLayer_setLabelFiled(JNIEnv* env, jclass,
                                                                                     jlong layerHandle, jint field) {
    withHandle<QJLabelLayer>(env, layerHandle, [&](QJLabelLayer& layer) {
        // Zero picks the first text; 1, 2 and -1 alike pick the second.
        layer.setLabelField(field != 0 ? QJLabelField::kSecondText : QJLabelField::kFirstText);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLabelLayer_setFontSize(JNIEnv* env, jclass,
                                                                                   jlong layerHandle, jfloat size) {
    withHandle<QJLabelLayer>(env, layerHandle, [&](QJLabelLayer& layer) { layer.setFontSize(size); });
}
