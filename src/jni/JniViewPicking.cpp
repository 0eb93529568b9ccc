// The natives of JniView that go between the screen and the map.

#include "com_quojin_android_map_JniView.h"
#include "database/QJDataBaseComplier.h"
#include "features/areas/QJModelNode.h"
#include "features/labels/QJFacilityNode.h"
#include "features/models/QJExternalModelNode.h"
#include "jni/shared/Features.h"
#include "jni/shared/PickedMarkers.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/picking/QJHUDIntersector.h"
#include "scene/picking/QJLineSegmentIntersector.h"

namespace {

constexpr char kPickResultClass[] = "com/quojin/android/map/QJPickMapCoordResult";
constexpr char kCompassClass[] = "com/quojin/android/map/QJCompass";

/// Null if the tap misses it.
const QJNode* compassAt(const QJView& view, const Vec2f& point) {
    const auto intersector = view.createQJHUDIntersector(point, kPickCompass);
    // The intersector collects its hits while the overlay group is walked. Without an overlay
    // group its result stays empty, so the line below answers null, just as it does for a tap that
    // misses.
    if (QJNodeGroup* overlays = view.getOverlayGroup()) overlays->apply(intersector.get());
    return intersector->result.empty() ? nullptr : intersector->result.front();
}

/// The node that a user who taps `point` means, or null.
const QJNode* frontmostNode(const QJView& view, const Vec2f& point) {
    QJSceneNode* scene = view.getSceneNode();
    if (!scene) return nullptr;

    const auto intersector = view.createQJLineSegmentIntersector(point, kPickEverything);
    scene->apply(intersector.get());
    std::vector<QJLineSegmentIntersector::Hit> hits;
    // The hits come back sorted by the order of drawing, so the first is the node that the user
    // sees on top. Each hit is followed like an iterator into the intersector's results, so the
    // intersector has to stay alive until the node has been read.
    intersector->getTriangleIntersectionsByDisplayOrder(hits);
    return hits.empty() ? nullptr : hits.front()->second.node;
}

// This function and the two after it cast without a check at run time. That holds only because
// newPickResult has looked at the node's type before it picks one of them, so do not call them
// from elsewhere without the same test.
JavaObject pickModel(JNIEnv* env, const QJDataBaseComplier& database, const QJNode& node) {
    return newJavaModel(env, database, static_cast<const QJModelNode&>(node));
}

JavaObject pickFacilityImage(JNIEnv* env, const QJDataBaseComplier& database, const QJNode& node) {
    return newJavaFacility(env, database, static_cast<const QJFacilityNode&>(node));
}

JavaObject pickExternalModel(JNIEnv* env, const QJDataBaseComplier& database, const QJNode& node) {
    return newJavaExternalModel(env, database, static_cast<const QJExternalModelNode&>(node));
}

/// Null for a node that has no Java object, such as the slab.
JavaObject newPickResult(JNIEnv* env, const QJDataBaseComplier& database, const QJNode& node) {
    // Models, facilities and external models need the database for their Java objects, while the
    // marker types are built from the node alone. A new kind of node needs a case here, or a tap
    // on it gives Java null.
    switch (node.getType()) {
        case QJ_NODE_MODEL:
            return pickModel(env, database, node);
        case QJ_NODE_FACILITY:
            return pickFacilityImage(env, database, node);
        case QJ_NODE_POINT_IMAGE:
            return pickPointImage(env, node);
        case QJ_NODE_LOCATION:
            return pickLocation(env, node);
        case QJ_NODE_POINT_TEXT:
            return pickPointText(env, node);
        case QJ_NODE_EXTERNAL_MODEL:
            return pickExternalModel(env, database, node);
        default:
            return {};
    }
}

// Shared by both natives that turn map coordinates into screen coordinates; they differ only in
// where z comes from. It takes no env, because the Java coordinate carries one.
JavaObject project(const QJView& view, int groupId, float z, const JavaObject& coord) {
    const auto mapPoint = readMapPoint(coord);
    Vec2f point;
    // The order of the two tests matters: the map point is dereferenced only once it is known to
    // be there. Either failure gives null and not a point at the origin.
    if (!mapPoint || !view.calcPointCoord(*mapPoint, z, groupId, point)) return {};
    return newScreenCoord(coord.env(), point);
}

// The number from Java is cast to the enum without a range check, so the Java constants must keep
// the same values as the enum. The lookup is static, which is why getZValue needs no view.
float zValueOf(jint zType) {
    return QJView::getZValueByType(static_cast<MapCoordZType>(zType));
}

}  // namespace

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_JniView_getZValue(JNIEnv*, jclass, jint zType) {
    // The float is widened to a double without loss, so Java can pass the result to
    // toQJScreenCoordByZValue, which narrows it back to the same float.
    return zValueOf(zType);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniView_toQJMapCoord(JNIEnv* env, jclass, jlong viewHandle,
                                                                           jint groupId, jobject screenCoord) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        const auto point = readScreenCoord({env, screenCoord});
        if (!point) return JavaObject();
        Vec2d mapPoint;
        // The caller names the floor here. In pickMapCoor another overload finds the floor itself
        // and reports it together with the point.
        view.calcIntersectMapCoord(*point, groupId, mapPoint);
        return newMapCoord(env, mapPoint);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniView_toQJScreenCoord(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jint groupId, jint zType, jobject coord) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        return project(view, groupId, zValueOf(zType), {env, coord});
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniView_toQJScreenCoordByZValue(JNIEnv* env, jclass,
                                                                                      jlong viewHandle, jint groupId,
                                                                                      jdouble z, jobject coord) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        return project(view, groupId, static_cast<float>(z), {env, coord});
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniView_pickMapCoor(JNIEnv* env, jclass, jlong viewHandle,
                                                                          jfloat x, jfloat y) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        int groupId = 0;
        Vec2d mapPoint;
        // Here groupId and mapPoint are both results, and they mean something only if the call
        // returns true. A tap that meets no floor gives null.
        if (!view.calcIntersectMapCoord(toViewPoint(env, {x, y}), groupId, mapPoint)) return JavaObject();
        return newObject(env, kPickResultClass, groupId, newMapCoord(env, mapPoint));
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniView_pick(JNIEnv* env, jclass, jlong viewHandle,
                                                                   jlong databaseHandle, jfloat x, jfloat y) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        const auto* database = fromHandle<QJDataBaseComplier>(databaseHandle);
        // The database is required before anything is picked, so without one even a tap on the
        // compass gives null.
        if (!database) return JavaObject();
        const Vec2f point = toViewPoint(env, {x, y});
        // The compass lies over the map, so it is tried first and wins over any node beneath it.
        // Java receives an object that wraps the compass's handle.
        if (const QJNode* compass = compassAt(view, point)) return newObject(env, kCompassClass, toHandle(compass));
        const QJNode* node = frontmostNode(view, point);
        return node ? newPickResult(env, *database, *node) : JavaObject();
    });
}
