#include "jni/shared/MarkerLayers.h"

#include "jni/shared/Features.h"

namespace {

void setHandles(const JavaObject& marker, const QJNode& node) {
    marker.call("setHandle", toHandle(&node));
    marker.call("setLayerHandle", toHandle(node.getParent()));
}

}  // namespace

void linkMarker(const JavaObject& marker, QJNode& node) {
    setHandles(marker, node);
    node.setVisible(marker.call<jboolean>("isVisible"));
    node.setSelected(marker.call<jboolean>("isSelected"));
}

JavaObject newJavaMarker(JNIEnv* env, const char* markerClass, const QJNode& node) {
    JavaObject marker = newObject(env, markerClass);
    setHandles(marker, node);
    marker.call("setGroupId", groupIdOf(node));
    return marker;
}
