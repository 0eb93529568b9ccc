#pragma once

// What the natives of the layers that hold the host's markers share. Each routine is the whole body of a native, and
// does nothing for a handle that is not that of a `Layer`.

#include <jni.h>

#include "jni/support/Handles.h"
#include "jni/support/JavaList.h"
#include "scene/QJNodeGroup.h"

/// Gives a new node the visible and selected flags of its Java marker, and the marker the node's and layer's handles.
void linkMarker(const JavaObject& marker, QJNode& node);

/// A Java marker of this class that stands for `node` and has nothing set but its handles and its floor.
[[nodiscard]] JavaObject newJavaMarker(JNIEnv* env, const char* markerClass, const QJNode& node);

/// For each marker of the list, `add(Layer&, marker)` gives the index of a new child, or -1 to skip the marker. The
/// two are linked before `style(Node&, marker)` runs, so the host can remove the node even if one of its getters
/// throws.
template <class Layer, class Node, class Add, class Style>
void addMarkers(JNIEnv* env, jlong layerHandle, jobject markers, Add&& add, Style&& style) noexcept {
    withHandle<Layer>(env, layerHandle, [&](Layer& layer) {
        JavaList(env, markers).forEach([&](const JavaObject& marker) {
            if (auto* node = dynamic_cast<Node*>(layer.getChild(add(layer, marker)))) {
                linkMarker(marker, *node);
                style(*node, marker);
            }
        });
    });
}

/// A handle that is not one of the layer's children is not even read.
template <class Layer>
void removeMarker(JNIEnv* env, jlong layerHandle, jlong markerHandle) noexcept {
    withHandle<Layer>(env, layerHandle, [&](Layer& layer) { layer.deleteNode(fromHandle<QJNode>(markerHandle)); });
}

template <class Layer>
void removeAllMarkers(JNIEnv* env, jlong layerHandle) noexcept {
    withHandle<Layer>(env, layerHandle, [](Layer& layer) { layer.deleteAll(); });
}

template <class Layer>
void deleteMarkerLayer(JNIEnv* env, jlong layerHandle) noexcept {
    withHandle<Layer>(env, layerHandle, [](Layer& layer) {
        if (auto* owner = dynamic_cast<QJNodeGroup*>(layer.getParent())) owner->deleteNode(&layer);
    });
}
