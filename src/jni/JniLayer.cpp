/*
 * Gives Java access to nodes that already exist in the map: it switches their visibility and
 * selection, reads and sets their scale, and finds layers and features. Node handles come straight
 * from Java and are resolved on each call, so no state is kept between calls. The lookups first
 * pick where to search, either the whole scene, one floor or the first layer of a kind, and then
 * leave the search and the building of the Java object to the shared feature helpers. The zone
 * query differs in that it asks the database and touches no view.
 */
#include "com_quojin_android_map_layer_JniLayer.h"
#include "features/areas/QJModelNode.h"
#include "features/labels/QJFacilityNode.h"
#include "features/models/QJExternalModelNode.h"
#include "jni/shared/Features.h"
#include "jni/shared/MapLayers.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/picking/QJNodeFinders.h"

namespace {

// Gives the root for searches that are not tied to a floor. Without a view the result is null, and
// the callers hand it to findFeatureByFid unchecked, so that helper has to cope with a null root.
QJSceneNode* sceneOf(jlong viewHandle) {
    const QJView* view = viewWithMap(viewHandle);
    return view ? view->getSceneNode() : nullptr;
}

}  // namespace

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLayer_setVisible(JNIEnv* env, jclass, jlong nodeHandle,
                                                                             jboolean visible) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setVisible(visible); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_layer_JniLayer_getVisible(JNIEnv* env, jclass,
                                                                                 jlong nodeHandle) {
    return withHandle<QJNode>(env, nodeHandle, [](const QJNode& node) { return node.getVisible(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLayer_setSelectable(JNIEnv* env, jclass, jlong nodeHandle,
                                                                                jint selectable) {
    // Any non-zero value counts as true. The value lands in the node's selected state, which
    // getSelectable reads back and which JniMarker's setSelected and getSelected use as well.
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setSelected(selectable != 0); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_layer_JniLayer_getSelectable(JNIEnv* env, jclass,
                                                                                    jlong nodeHandle) {
    return withHandle<QJNode>(env, nodeHandle, [](const QJNode& node) { return node.getSelected(); });
}

JNIEXPORT jfloatArray JNICALL Java_com_quojin_android_map_layer_JniLayer_getCurrentNodeScale(JNIEnv* env, jclass,
                                                                                             jlong nodeHandle) {
    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    return guarded(env, [&]() -> std::vector<jfloat> {
        const auto* node = fromHandle<QJNode>(nodeHandle);
        // A handle that yields no node falls back to a default Vec3f, so the array still has three
        // elements in the order x, y, z.
        const Vec3f scale = node ? node->getScale() : Vec3f();
        return {scale.x(), scale.y(), scale.z()};
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLayer_scale(JNIEnv* env, jclass, jobject nodeHandles,
                                                                        jdouble x, jdouble y, jdouble z) {
    guarded(env, [&] {
        // The list holds boxed numbers, so each handle is unwrapped with longValue before it is
        // resolved. A handle that yields no node is skipped and the rest of the list is still
        // scaled, each node with the same three factors.
        JavaList(env, nodeHandles).forEach([&](const JavaObject& handle) {
            if (auto* node = fromHandle<QJNode>(handle.call<jlong>("longValue"))) node->setScale(Vec3d(x, y, z));
        });
    });
}

// Finding layers and features

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniLayer_getQJExtentLayer(JNIEnv* env, jclass,
                                                                                    jlong viewHandle, jint groupId) {
    return firstLayerHandle(env, viewHandle, groupId, QJ_NODE_EXTENT_LAYER);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniLayer_getModels(JNIEnv* env, jclass, jlong viewHandle,
                                                                               jlong databaseHandle, jint groupId) {
    // Just the first model layer that firstLayerHandle reports for this group is listed. Its
    // handle is not checked here, so listFeatures also receives whatever stands for a layer that
    // was not found.
    const jlong layerHandle = firstLayerHandle(env, viewHandle, groupId, QJ_NODE_MODEL_LAYER);
    return listFeatures(env, databaseHandle, layerHandle, newJavaModel);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniLayer_getModelWithFid(JNIEnv* env, jclass,
                                                                                     jlong viewHandle,
                                                                                     jlong databaseHandle,
                                                                                     jstring fid) {
    // The search starts at the scene's root, so the caller needs no group id, unlike for a
    // facility.
    return findFeatureByFid<QJModelNodeFinderByFID>(env, sceneOf(viewHandle), databaseHandle, fid, newJavaModel);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniLayer_getQJFacilityWithFid(JNIEnv* env, jclass,
                                                                                          jlong viewHandle,
                                                                                          jlong databaseHandle,
                                                                                          jint groupId, jstring fid) {
    // The search starts at the floor of groupId, so a facility with this fid on another floor is
    // not found. The finder type and newJavaFacility belong together: one picks the node, the
    // other builds the Java object from it.
    return findFeatureByFid<QJFacilityNodeFinderByFID>(env, findFloor(viewHandle, groupId), databaseHandle, fid,
                                                       newJavaFacility);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniLayer_getExternalModelWithFid(JNIEnv* env, jclass,
                                                                                             jlong viewHandle,
                                                                                             jlong databaseHandle,
                                                                                             jstring fid) {
    return findFeatureByFid<QJExternalModelNodeFinderByFID>(env, sceneOf(viewHandle), databaseHandle, fid,
                                                            newJavaExternalModel);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_layer_JniLayer_getExternalModelIdsByZone(JNIEnv* env, jclass,
                                                                                               jlong databaseHandle,
                                                                                               jint groupId,
                                                                                               jobject polygon) {
    return guarded(env, [&] {
        // Stays empty when there is no database or no zone, and Java then gets an empty list, the
        // same as for a zone without models.
        std::vector<QJSExternalModel> models;
        if (const auto* database = fromHandle<QJDataBaseComplier>(databaseHandle)) {
            const std::vector<Vec2d> zone = readMapPoints(JavaList(env, polygon));
            // A polygon without points encloses nothing, so the query is skipped.
            if (!zone.empty()) database->queryExternalModelInfoByPolygon(models, groupId, zone);
        }
        std::vector<std::string> fids;
        // The fids keep the order of the query's result, and repeated ones are not dropped.
        for (const QJSExternalModel& model : models) fids.push_back(model.fid);
        return newStringList(env, fids);
    });
}
