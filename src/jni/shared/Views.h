#pragma once

// What the natives that take a view handle share.

#include <vector>

#include <jni.h>

#include "jni/support/Arrays.h"
#include "jni/support/Handles.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "view/QJView.h"

/// Null without a view, and for one that has no map: to a native that needs the scene, both are the same.
[[nodiscard]] QJView* viewWithMap(jlong viewHandle);

/// `withHandle` for a native that needs the view's scene.
template <class Body>
auto withMap(JNIEnv* env, jlong viewHandle, Body&& body) noexcept {
    return withHandle<QJView>(env, toHandle(viewWithMap(viewHandle)), body);
}

/// Null without a view, a map or such a floor.
[[nodiscard]] QJLayerGroupNode* findFloor(jlong viewHandle, int groupId);

/// `withHandle` for a native that works on a floor of the view's map.
template <class Body>
auto withFloor(JNIEnv* env, jlong viewHandle, int groupId, Body&& body) noexcept {
    return withHandle<QJLayerGroupNode>(env, toHandle(findFloor(viewHandle, groupId)), body);
}

/// The layers of exactly this type, in order; none for a null floor.
[[nodiscard]] std::vector<QJNode*> layersOf(const QJLayerGroupNode* floor, QJNodeType type);

/// An angle of the view as Java gets it.
[[nodiscard]] inline float toJavaDegrees(float radians) {
    return radians * static_cast<float>(toDegrees(1.0));
}

/// Lets `read(view, min, max)` update the first two elements of `out`, if it has them. Returns `out`.
template <class Read>
jfloatArray fillRange(JNIEnv* env, jlong viewHandle, jfloatArray out, Read&& read) noexcept {
    withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        std::vector<jfloat> range = readArray<jfloat>(env, out);
        if (range.size() < 2) return;
        read(view, range[0], range[1]);
        writeArray(env, out, range);
    });
    return out;
}
