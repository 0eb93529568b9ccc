// The natives of JniTextLayer that concern the labels of the map.

#include "com_quojin_android_map_layer_JniTextLayer.h"
#include "database/data/points/QJLabel.h"
#include "features/labels/QJLabelNode.h"
#include "jni/shared/Features.h"
#include "jni/shared/MapLayers.h"
#include "jni/support/Bridge.h"

namespace {

constexpr char kLabelClass[] = "com/quojin/android/map/marker/QJLabel";

/// A name of several lines comes as the map stores it.
const std::string& textOf(const QJLabel& label) {
    // The name serves in two cases: when the label has no text object, which has to be tested
    // before singleLine is read, and when its text has several lines.
    return label.text && label.text->singleLine ? label.text->text : label.name;
}

// Makes a Java label whose handle is the address of the node. The Java object does not keep the
// node alive, so the handle is good only as long as the node exists.
JavaObject newJavaLabel(JNIEnv* env, QJLabelNode& node) {
    const QJLabel& data = *node.getLabelData();
    const Vec3f& onScreen = node.getPointCoord();

    JavaObject label = newObject(env, kLabelClass, toHandle(&node), textOf(data));
    label.call("setGroupId", groupIdOf(node));
    label.call("setFid", data.fid);
    // The parent's address goes along as the layer handle, so Java can get from a label to its
    // layer without another query.
    label.call("setLayerHandle", toHandle(node.getParent()));
    // Only x and y are passed on; the third component of the point is dropped.
    label.call("setPosition", newMapCoord(env, Vec2d(onScreen.x(), onScreen.y())));
    return label;
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniTextLayer_getLabelLayer(JNIEnv* env, jclass,
                                                                                     jlong viewHandle, jint groupId) {
    return firstLayerHandle(env, viewHandle, groupId, QJ_NODE_LABEL_LAYER);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniTextLayer_getAllLabel(JNIEnv* env, jclass,
                                                                                     jlong layerHandle) {
    return listFeatures<QJLabelNode>(env, layerHandle, [&](QJLabelNode& node) { return newJavaLabel(env, node); });
}
