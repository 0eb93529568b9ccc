/*
 * Offers Java some geometry helpers: smoothing a line in place, working out the headings along it,
 * and transforming coordinates. The first two keep nothing between calls. The transformer lives
 * behind the handle from createCoordTransformer; the two setters store its coordinate frames in
 * it, and transform then works with what they have set.
 */
#include "com_quojin_android_utils_JniUtils.h"
#include "database/transform/QJLocateCoordTransformer.h"
#include "foundation/geometry/Curves.h"
#include "jni/shared/Polylines.h"
#include "jni/support/Bridge.h"

namespace {

using Transformer = QJLocateCoordTransformer;

}  // namespace

JNIEXPORT void JNICALL Java_com_quojin_android_utils_JniUtils_makeBezierSmooth(JNIEnv* env, jclass, jobject coords,
                                                                               jint count, jfloat ratio) {
    guarded(env, [&] {
        JavaList list(env, coords);
        std::vector<Vec2d> points = readMapPoints(list);
        // An empty list has no front() to take as the origin, so it is left as it is.
        if (points.empty()) return;

        // In scene units, as a drawn line is smoothed.
        const Vec2d origin = points.front();
        // The origin is a copy because this loop overwrites the first point, too. With points
        // (100, 50) and (103, 54), the first becomes (0, 0) and the second (3, 4) times the scale;
        // dividing and adding the origin afterwards restores map coordinates.
        for (Vec2d& point : points) point = (point - origin) * kSceneUnitsPerMapUnit;
        std::vector<int> sources;
        // The ratio is scaled by the same factor as the points, so that both are in one unit. The
        // points serve as input and result. On a false answer the Java list keeps its old
        // contents, since it has not been cleared yet.
        if (!calcBezier_s(points, toSampleCount(count), ratio * kSceneUnitsPerMapUnit, points, sources)) return;
        for (Vec2d& point : points) point = origin + point / kSceneUnitsPerMapUnit;

        // The caller's own list is emptied and refilled, as nothing is returned. Without the
        // clear, the smoothed points would follow the old ones.
        list.clear();
        addMapPoints(list, points);
    });
}

JNIEXPORT jdoubleArray JNICALL Java_com_quojin_android_utils_JniUtils_getPointAngles(JNIEnv* env, jclass,
                                                                                     jobject coords) {
    return guarded(env, [&] { return headingsOf({env, coords}); });
}

JNIEXPORT jlong JNICALL Java_com_quojin_android_utils_JniUtils_createCoordTransformer(JNIEnv* env, jclass) {
    // Nothing on this side keeps the pointer, so the handle is the only way back to the object.
    return guarded(env, [] { return toHandle(new Transformer("default")); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_utils_JniUtils_setLocateCoordinate(JNIEnv* env, jclass, jlong handle,
                                                                                  jdouble originX, jdouble originY,
                                                                                  jdouble width, jdouble height) {
    withHandle<Transformer>(env, handle, [&](Transformer& transformer) {
        transformer.setLocateCoordinate(Vec2d(originX, originY), Vec2d(width, height));
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_utils_JniUtils_setQuojinCoordinate(JNIEnv* env, jclass, jlong handle,
                                                                                  jobject p0, jobject p1, jobject p2) {
    withHandle<Transformer>(env, handle, [&](Transformer& transformer) {
        // All three points are needed together; if one is null, the transformer keeps the
        // coordinates it had.
        if (!p0 || !p1 || !p2) return;
        transformer.setQuojinCoordinate(*readMapPoint({env, p0}), *readMapPoint({env, p1}), *readMapPoint({env, p2}));
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_utils_JniUtils_transform(JNIEnv* env, jclass, jlong handle, jdouble x,
                                                                           jdouble y) {
    return withHandle<Transformer>(env, handle, [&](Transformer& transformer) {
        const Vec2d point = transformer.transform(Vec2d(x, y));
        return newObject(env, kMapCoordClass, point.x(), point.y());
    });
}
