#pragma once

// What the natives of the layers that come with the map share. Each routine is the whole body of a native.

#include <jni.h>

#include "database/QJDataBaseComplier.h"
#include "jni/shared/Views.h"
#include "jni/support/JavaList.h"
#include "scene/QJNodeGroup.h"

/// The floor's first layer of exactly this type; 0 without a view, a map, such a floor or such a layer.
[[nodiscard]] inline jlong firstLayerHandle(JNIEnv* env, jlong viewHandle, int groupId, QJNodeType type) noexcept {
    return guarded(env, [&] {
        const std::vector<QJNode*> layers = layersOf(findFloor(viewHandle, groupId), type);
        return layers.empty() ? jlong{0} : toHandle(layers.front());
    });
}

[[nodiscard]] inline jint countChildren(jlong layerHandle) noexcept {
    const auto* layer = fromHandle<QJNodeGroup>(layerHandle);
    return layer ? layer->getChildrenNumber() : 0;
}

/// A list of `newJavaFeature(const Node&)` for those of the layer's children that are a `Node`; empty without a layer.
template <class Node, class NewJavaFeature>
jobject listFeatures(JNIEnv* env, jlong layerHandle, NewJavaFeature&& newJavaFeature) noexcept {
    return guarded(env, [&] {
        const auto* layer = fromHandle<QJNodeGroup>(layerHandle);
        if (!layer) return JavaList(env);
        return newList(env, layer->getChildren(), [&](QJNode* child) {
            auto* node = dynamic_cast<Node*>(child);
            return node ? newJavaFeature(*node) : JavaObject();
        });
    });
}

/// The same for features whose Java objects take details from the database; also empty without that.
template <class Node>
jobject listFeatures(JNIEnv* env, jlong databaseHandle, jlong layerHandle,
                     JavaObject (*newJavaFeature)(JNIEnv*, const QJDataBaseComplier&, const Node&)) noexcept {
    const auto* database = fromHandle<QJDataBaseComplier>(databaseHandle);
    return listFeatures<Node>(env, database ? layerHandle : 0,
                              [&](const Node& node) { return newJavaFeature(env, *database, node); });
}

/// The Java object of the first node under `root` that a `Finder` finds for the fid; null without root, database, fid
/// or such a node.
template <class Finder, class Node>
jobject findFeatureByFid(JNIEnv* env, QJNode* root, jlong databaseHandle, jstring fid,
                         JavaObject (*newJavaFeature)(JNIEnv*, const QJDataBaseComplier&, const Node&)) noexcept {
    return withHandle<QJDataBaseComplier>(env, databaseHandle, [&](const QJDataBaseComplier& database) {
        const auto text = readString(env, fid);
        if (!root || !text) return JavaObject();
        Finder finder(text->c_str());
        root->apply(&finder);
        const auto* node = finder.result.empty() ? nullptr : dynamic_cast<const Node*>(finder.result.front());
        return node ? newJavaFeature(env, database, *node) : JavaObject();
    });
}
