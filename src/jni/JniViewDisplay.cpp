// The natives of JniView that choose what is shown.

#include "com_quojin_android_map_JniView.h"
#include "database/data/QJScene.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"
#include "view/heatmap/QJColorMap.h"

namespace {

constexpr char kMapExtentClass[] = "com/quojin/android/map/QJMapExtent";

/// Pairs each floor with its alpha, or with 1 once the alphas run out. None if either array is null.
std::vector<MultiDispalySatus> readFadedFloors(JNIEnv* env, jintArray groups, jfloatArray alphas) {
    // Null needs its own test. An empty array passes it, and the resize below then gives each
    // floor an alpha of 1, which is not what a null array is meant to do.
    if (!alphas) return {};
    const std::vector<jint> ids = readArray<jint>(env, groups);
    std::vector<jfloat> opacities = readArray<jfloat>(env, alphas);
    // The resize works both ways. Three floors with the single alpha 0.5 get 0.5, 1 and 1, while
    // one floor with the alphas 0.2 and 0.4 keeps only 0.2. After it both lists have the same
    // length, so the loop can use one index for the two.
    opacities.resize(ids.size(), 1.0f);

    std::vector<MultiDispalySatus> floors;
    for (size_t i = 0; i < ids.size(); ++i) floors.push_back({ids[i], opacities[i]});
    return floors;
}

}  // namespace

// Floors

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setMultiDisplay(JNIEnv* env, jclass, jlong viewHandle,
                                                                           jintArray groups, jint focus) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        const auto floors = readArray<jint>(env, groups);
        // An empty list leaves the display as it was, so this call cannot be used to hide every
        // floor. The focus is passed on without a check that it is among the groups.
        if (!floors.empty()) view.setMultiDisplay(floors, focus);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setMultiDisplayWithSpace(JNIEnv* env, jclass,
                                                                                    jlong viewHandle, jintArray groups,
                                                                                    jfloat space, jint focus) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        const auto floors = readArray<jint>(env, groups);
        // The extra argument selects the overload that also takes the space between floors. The
        // value is passed on unconverted.
        if (!floors.empty()) view.setMultiDisplay(floors, space, focus);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setMultiDisplayWithAlpha(JNIEnv* env, jclass,
                                                                                    jlong viewHandle, jintArray groups,
                                                                                    jfloatArray alphas, jint focus) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        const auto floors = readFadedFloors(env, groups, alphas);
        // The element type selects the overload here: these entries carry an alpha beside the
        // floor id. If alphas is null the list is empty and the view keeps its display; the call
        // does not fall back to opaque floors.
        if (!floors.empty()) view.setMultiDisplay(floors, focus);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setMultiDisplayWithAlphaWithSpace(
    JNIEnv* env, jclass, jlong viewHandle, jintArray groups, jfloat space, jfloatArray alphas, jint focus) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        const auto floors = readFadedFloors(env, groups, alphas);
        // Java sends the space before the alphas, but the alphas are already paired with their
        // floors at this point, so the view takes the floors, the space and the focus.
        if (!floors.empty()) view.setMultiDisplay(floors, space, focus);
    });
}

JNIEXPORT jint JNICALL Java_com_quojin_android_map_JniView_getFocusGroupID(JNIEnv* env, jclass, jlong viewHandle) {
    return withMap(env, viewHandle, [&](const QJView& view) { return view.getFocusGroupID(); });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniView_getMapExtent(JNIEnv* env, jclass, jlong viewHandle) {
    // The scene node and its data are dereferenced below without a null test of their own, so this
    // body relies on withMap to run it only for a view that has a map. Do not swap it for
    // withHandle.
    return withMap(env, viewHandle, [&](const QJView& view) {
        const QJScene& map = *view.getSceneNode()->getSceneData();
        // The braces turn each field into a double and would refuse to compile if that could lose
        // digits. The order is both minimums, then both maximums, and must match the Java
        // constructor, because four doubles in a wrong order would still be accepted.
        return newObject(env, kMapExtentClass, double{map.minX}, double{map.minY}, double{map.maxX}, double{map.maxY});
    });
}

// Looks

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setBackgroundColor(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jint argb) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setClearColor(toFloatColor(argb)); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setSelected(JNIEnv* env, jclass, jlong nodeHandle,
                                                                       jboolean selected) {
    // This native and the four after it take the handle of a node, not of a view. A handle is a
    // plain number that does not tell its type, so one of a view passed here would be read as a
    // QJNode without any complaint from the compiler.
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setSelected(selected); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_JniView_getSelected(JNIEnv* env, jclass, jlong nodeHandle) {
    return withHandle<QJNode>(env, nodeHandle, [&](const QJNode& node) { return node.getSelected(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setVisible(JNIEnv* env, jclass, jlong nodeHandle,
                                                                      jboolean visible) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setVisible(visible); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_JniView_getVisible(JNIEnv* env, jclass, jlong nodeHandle) {
    return withHandle<QJNode>(env, nodeHandle, [&](const QJNode& node) { return node.getVisible(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setRenderMode(JNIEnv* env, jclass, jlong nodeHandle,
                                                                         jboolean selectedOnly) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) {
        // True draws only what is selected and false draws everything; Java has no way to reach
        // another mode through this flag.
        node.setRenderMode(selectedOnly ? QJNode::RenderMode::kSelectedOnly : QJNode::RenderMode::kAll);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_applyHeatMap(JNIEnv* env, jclass, jlong floorHandle,
                                                                        jlong heatMapHandle) {
    // Gives one heat map to the model layers and extent layers of a single floor, and layers of
    // other types are not touched. The layers receive the address and not a copy, so the heat map
    // must stay alive for as long as they use it.
    withHandle<QJColorMap>(env, heatMapHandle, [&](QJColorMap& heatMap) {
        for (const QJNodeType type : {QJ_NODE_MODEL_LAYER, QJ_NODE_EXTENT_LAYER}) {
            for (QJNode* layer : layersOf(fromHandle<QJLayerGroupNode>(floorHandle), type)) {
                // A node ignores the address it has already, although the picture there may be new.
                layer->setColorMap(nullptr);
                layer->setColorMap(&heatMap);
            }
        }
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_enabledFrustumCull(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jboolean enabled) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.enbaledFrustumCull(enabled); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_record(JNIEnv*, jclass) {}
