/*
 * Loads a navigation graph, computes routes on it, reports the last route and snaps positions to
 * paths. One call to initDIJ builds a controller and a constraint from the same graph and hands
 * both to Java as handles, which closeRC later deletes. Route requests go to the controller, which
 * keeps the outcome, so the natives that read lengths, groups and nodes make sense only after a
 * request. Snapping uses the constraint handle and does not touch the controller.
 */
#include <map>
#include <memory>

#include "com_quojin_android_analysis_navi_JniNavi.h"
#include "jni/support/Bridge.h"
#include "navigation/loader/QJNaviDataLoader.h"
#include "navigation/route/QJNaviController.h"
#include "navigation/snapping/QJNaviConstraint.h"

namespace {

// JNI finds classes by these strings, so moving or renaming the Java class means changing them
// too; the compiler cannot check them.
constexpr char kNaviResultClass[] = "com/quojin/android/analysis/navi/QJNaviResult";
constexpr char kNaviNodeClass[] = "com/quojin/android/analysis/navi/QJNaviNode";

// Comes from the header of the Java class, so both sides share one value for a request that was
// not made.
constexpr jint kNoRequest = com_quojin_android_analysis_navi_JniNavi_NO_REQUEST;
// Below any real length, so Java can tell a missing route from one of length 0.
constexpr jdouble kNoLength = -1.0;

/// Like `withHandle`, for the natives that answer a null controller with something other than zero.
template <class Result, class Body>
Result withController(JNIEnv* env, jlong handle, Result withoutController, Body body) {
    // Result is deduced from the fallback: kNoRequest makes it jint and kNoLength makes it
    // jdouble. The body runs only for a nonzero handle, so it can use the controller without a
    // check of its own.
    return handle ? withHandle<QJNaviController>(env, handle, body) : withoutController;
}

// The point list is filled first because it goes in as a constructor argument. The argument order,
// group id, length, points, has to match the Java constructor.
JavaObject newNaviResult(JNIEnv* env, const QJRouteCalcResult& result) {
    JavaList points(env);
    addMapPoints(points, result.points);
    return newObject(env, kNaviResultClass, result.groupId, result.length, points);
}

JavaObject newNaviNode(JNIEnv* env, const QJNaviNode& node) {
    JavaObject object = newObject(env, kNaviNodeClass);
    // Fields are found by name at run time, so renaming one in the Java class breaks this without
    // a compile error. The point's x is the longitude and its y the latitude.
    object.setField("id", node.getId());
    object.setField("longitude", node.getPoint().x());
    object.setField("latitude", node.getPoint().y());
    return object;
}

}  // namespace

JNIEXPORT jlongArray JNICALL Java_com_quojin_android_analysis_navi_JniNavi_initDIJ(JNIEnv* env, jclass,
                                                                                   jstring mapPath) {
    return guarded(env, [&] {
        // Made before anything can fail, so that a null path, a failed load and an empty graph all
        // return the same pair of zeros.
        const jlongArray handles = newArray<jlong>(env, {0, 0});
        const auto path = readString(env, mapPath);
        NaviGraphMap graphs;
        if (!path || !QJLoadNaviGraph(path->c_str(), graphs) || graphs.empty()) return handles;

        // Both objects stay in unique_ptr until both exist. If building the constraint throws, the
        // controller is still freed.
        auto controller = std::make_unique<QJNaviController>(graphs);
        auto constraint = std::make_unique<QJNaviConstraint>(graphs);
        // Ownership passes to Java here, and closeRC is what frees the objects. The array holds
        // the controller at index 0 and the constraint at index 1, the order in which closeRC
        // takes them.
        writeArray<jlong>(env, handles, {toHandle(controller.release()), toHandle(constraint.release())});
        return handles;
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_analysis_navi_JniNavi_closeRC(JNIEnv*, jclass, jlong controllerHandle,
                                                                             jlong constraintHandle) {
    // Deleting null does nothing, so the zeros of a failed initDIJ may be passed in. After this
    // call neither handle may be used or closed again.
    delete fromHandle<QJNaviController>(controllerHandle);
    delete fromHandle<QJNaviConstraint>(constraintHandle);
}

// Requests

JNIEXPORT jint JNICALL Java_com_quojin_android_analysis_navi_JniNavi_calcuRouteEx(JNIEnv* env, jclass type,
                                                                                  jlong handle, jint startGroupId,
                                                                                  jobject start, jint endGroupId,
                                                                                  jobject end, jint priority,
                                                                                  jint roadCostMode) {
    // A plain route is a mixed route that is not cut at the end room, so both natives share one
    // set of checks.
    return Java_com_quojin_android_analysis_navi_JniNavi_calcuMixRouteEx(
        env, type, handle, startGroupId, start, endGroupId, end, priority, roadCostMode, JNI_FALSE);
}

JNIEXPORT jint JNICALL Java_com_quojin_android_analysis_navi_JniNavi_calcuMixRouteEx(JNIEnv* env, jclass, jlong handle,
                                                                                     jint startGroupId, jobject start,
                                                                                     jint endGroupId, jobject end,
                                                                                     jint priority, jint roadCostMode,
                                                                                     jboolean cutAtEndRoom) {
    return withController(env, handle, kNoRequest, [&](QJNaviController& controller) {
        const auto from = readMapPoint({env, start});
        const auto to = readMapPoint({env, end});
        // An unreadable start or end gives the same answer as a null controller. The controller is
        // not called, so its last route stays as it was.
        if (!from || !to) return kNoRequest;

        QJRouteSetting setting;
        // The casts go by number, not by name, so the Java constants must keep the same values as
        // these enums.
        setting.crossGroupPriority = static_cast<QJRouteCrossGroupPriority>(priority);
        setting.roadCalcMode = static_cast<QJRouteRoadCalcMode>(roadCostMode);
        setting.cutAtEndModel = cutAtEndRoom != JNI_FALSE;
        return static_cast<jint>(controller.routeCalculate(startGroupId, *from, endGroupId, *to, setting));
    });
}

JNIEXPORT jint JNICALL Java_com_quojin_android_analysis_navi_JniNavi_calcuRouteByCoords(JNIEnv* env, jclass,
                                                                                        jlong handle, jobject legs) {
    return withController(env, handle, kNoRequest, [&](QJNaviController& controller) {
        if (!legs) return kNoRequest;
        // Keyed by group id, so the floors end up sorted by id rather than in the order of the
        // legs. A later leg on the same floor replaces the earlier one: legs on floors 3, 1, 3
        // leave two entries, 1 and 3, and floor 3 holds the points of the last leg.
        std::map<int, std::vector<Vec2d>> routes;
        JavaList(env, legs).forEach([&](const JavaObject& leg) {
            const jint groupId = leg.call<jint>("getGroupId");
            routes[groupId] = readMapPoints(JavaList(leg, "getPointList"));
        });
        return static_cast<jint>(controller.assignRoutes(routes));
    });
}

// The last route

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_navi_JniNavi_getNaviResults(JNIEnv* env, jclass,
                                                                                       jlong handle) {
    return guarded(env, [&] {
        std::vector<QJRouteCalcResult> results;
        // With a null controller the vector stays empty, so Java receives an empty list rather
        // than null.
        if (auto* controller = fromHandle<QJNaviController>(handle)) results = controller->getRouteCalcResult();
        return newList(env, results, [&](const QJRouteCalcResult& result) { return newNaviResult(env, result); });
    });
}

JNIEXPORT jintArray JNICALL Java_com_quojin_android_analysis_navi_JniNavi_getNaviGroups(JNIEnv* env, jclass,
                                                                                        jlong handle) {
    return withHandle<QJNaviController>(env, handle, [](const QJNaviController& controller) {
        // The controller fills the vector in place, and the helper turns it into the Java array.
        std::vector<jint> groups;
        controller.getRouteCalculateGroups(groups);
        return groups;
    });
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_analysis_navi_JniNavi_getRouteLengthEx(JNIEnv* env, jclass,
                                                                                         jlong handle) {
    return withController(env, handle, kNoLength, [](const QJNaviController& controller) {
        double length = 0;
        // The length counts only when the call reports success; otherwise the caller gets -1, the
        // same as for a null controller.
        return controller.getRouteCalculateAllLength(length) ? length : kNoLength;
    });
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_analysis_navi_JniNavi_getRouteLengthExByGroupId(JNIEnv* env, jclass,
                                                                                                  jlong handle,
                                                                                                  jint groupId) {
    return withController(env, handle, kNoLength, [&](const QJNaviController& controller) {
        double length = 0;
        NaviNodes nodes;
        // The nodes are collected because the call demands them, then dropped. The length starts
        // at 0 and is returned as the call leaves it, so -1 here means a null controller and
        // nothing else.
        controller.getRouteCalculateNodes(groupId, length, nodes);
        return length;
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_navi_JniNavi_getNaviNodesExByGroupId(JNIEnv* env, jclass,
                                                                                                jlong handle,
                                                                                                jlong constraintHandle,
                                                                                                jint groupId) {
    return guarded(env, [&] {
        const auto* controller = fromHandle<QJNaviController>(handle);
        double length = 0;
        NaviNodes nodes;
        // The constraint handle is only tested for zero and never used. If either handle is zero
        // the node list stays empty, and Java gets an empty list.
        if (controller && constraintHandle) controller->getRouteCalculateNodes(groupId, length, nodes);
        return newList(env, nodes, [&](const NaviNodeRef& node) { return newNaviNode(env, *node); });
    });
}

// Snapping

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_navi_JniNavi_pathConstraint(JNIEnv* env, jclass,
                                                                                       jlong handle, jint groupId,
                                                                                       jobject, jobject current) {
    return withHandle<QJNaviConstraint>(env, handle, [&](QJNaviConstraint& constraint) {
        auto point = readMapPoint({env, current});
        if (!point) return JavaObject();
        // The point goes in as the current position and is read back after the call as the answer.
        // The other Java coordinate is not read; a default vector takes its place.
        constraint.pathConstraint(groupId, Vec2d(), *point);
        return newMapCoord(env, *point);
    });
}

JNIEXPORT jdoubleArray JNICALL Java_com_quojin_android_analysis_navi_JniNavi_naviConstraint(JNIEnv* env, jclass,
                                                                                            jlong handle, jobject route,
                                                                                            jint groupId, jobject,
                                                                                            jobject current) {
    // The return type is spelled out because the body returns both nullptr and an array, and the
    // compiler could not deduce one type from the two.
    return withHandle<QJNaviConstraint>(env, handle, [&](QJNaviConstraint& constraint) -> jdoubleArray {
        auto point = readMapPoint({env, current});
        if (!point || !route) return nullptr;
        float distance = 0;
        int segment = 0;
        constraint.naviConstraint_s(readMapPoints(JavaList(env, route)), groupId, Vec2d(), *point, distance, segment);
        // The order is distance, segment, x, y. A distance of 1.5 on segment 2 with the point at
        // (10, 20) gives {1.5, 2, 10, 20}. The int needs a cast, as braces reject int to double as
        // narrowing, while float to double is allowed.
        return newArray<jdouble>(env, {distance, static_cast<jdouble>(segment), point->x(), point->y()});
    });
}
