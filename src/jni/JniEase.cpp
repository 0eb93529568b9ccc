/*
 * Serves Java animations with three kinds of native: setters that apply a position or an alpha to
 * a node, easing functions, and two operations on lists of map points. The easing functions share
 * no state and follow one convention: `t` runs from 0 to `d`, and the result runs from `b` to `b +
 * c`. They all divide by `d`, so it must not be zero. The bounce variants are built on one curve,
 * `bounce`, which they mirror or halve.
 */
#include "com_quojin_android_map_animator_JniEase.h"
#include "foundation/geometry/Curves.h"
#include "foundation/geometry/Simplify.h"
#include "jni/shared/Polylines.h"
#include "jni/support/Bridge.h"
#include "scene/QJNode.h"

namespace {

/// A ball that falls and bounces three times, as x goes from 0 to 1: four arcs of one parabola.
double bounce(double x) {
    // The width of the arcs in steps: 1 for the first, which is half a parabola, then 1, 0.5 and
    // 0.25.
    constexpr double kSteps = 2.75;
    const auto arc = [x](double apexStep, double apexValue) {
        const double offset = x - apexStep / kSteps;
        // The factor turns the offset back into steps, so each arc meets the value 1 at its ends.
        // The second one has its apex at step 1.5 and ends half a step away, at 0.25 + 0.75 = 1.
        return kSteps * kSteps * offset * offset + apexValue;
    };
    // For x = 0.5 the step is 1.375, which picks the second arc: 0.125 squared plus 0.75 gives
    // 0.765625.
    if (x < 1 / kSteps) return arc(0, 0);
    if (x < 2 / kSteps) return arc(1.5, 0.75);
    if (x < 2.5 / kSteps) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

template <class T>
struct QJBounce {
    static T easeInOut(T t, T b, T c, T d) {
        // The first half plays the bounce backwards and the second plays it forwards, each over
        // half of `c`. They meet at `b + c / 2`, since `bounce(0)` is 0. With b = 0 and c = 1, a
        // quarter of the time gives 0.1171875 and three quarters give 0.8828125.
        if (t < d * 0.5) return (c - c * bounce((d - 2 * t) / d)) * 0.5 + b;
        return c * bounce((2 * t - d) / d) * 0.5 + c * 0.5 + b;
    }
};

}  // namespace

JNIEXPORT void JNICALL Java_com_quojin_android_map_animator_JniEase_move(JNIEnv* env, jclass, jlong nodeHandle,
                                                                         jfloat x, jfloat y, jfloat z) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setTranslate(Vec3f(x, y, z)); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_animator_JniEase_alpha(JNIEnv* env, jclass, jlong nodeHandle,
                                                                          jfloat alpha) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.alpha(alpha); });
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_animator_JniEase_Linear_1inOut(JNIEnv*, jclass, jdouble t,
                                                                                     jdouble b, jdouble c, jdouble d) {
    return c * t / d + b;
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_animator_JniEase_Cubic_1in(JNIEnv*, jclass, jdouble t, jdouble b,
                                                                                 jdouble c, jdouble d) {
    // Starts slowly: half of the time covers an eighth of `c`.
    const double x = t / d;
    return c * x * x * x + b;
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_animator_JniEase_Cubic_1out(JNIEnv*, jclass, jdouble t, jdouble b,
                                                                                  jdouble c, jdouble d) {
    // Shifted to run from -1 to 0, which makes the curve end slowly: half of the time covers 0.875
    // of `c`.
    const double x = t / d - 1;
    return c * (x * x * x + 1) + b;
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_animator_JniEase_Cubic_1inOut(JNIEnv*, jclass, jdouble t,
                                                                                    jdouble b, jdouble c, jdouble d) {
    // Runs from 0 to 2, with one cubic for each unit. Both give `b + c / 2` at 1, so the change of
    // formula leaves no jump.
    const double x = t / (d * 0.5);
    if (x < 1) return (c * 0.5) * x * x * x + b;
    const double y = x - 2;
    return (c * 0.5) * (y * y * y + 2) + b;
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_animator_JniEase_Bounce_1in(JNIEnv*, jclass, jdouble t, jdouble b,
                                                                                  jdouble c, jdouble d) {
    // The outward bounce run backwards in time and taken from `c`, so the small bounces come
    // first.
    return c - c * bounce((d - t) / d) + b;
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_animator_JniEase_Bounce_1out(JNIEnv*, jclass, jdouble t,
                                                                                   jdouble b, jdouble c, jdouble d) {
    return c * bounce(t / d) + b;
}

JNIEXPORT jdouble JNICALL Java_com_quojin_android_map_animator_JniEase_Bounce_1inOut(JNIEnv*, jclass, jdouble t,
                                                                                     jdouble b, jdouble c, jdouble d) {
    return QJBounce<double>::easeInOut(t, b, c, d);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_animator_JniEase_makeBezierSmooth(JNIEnv* env, jclass,
                                                                                     jobject coords, jint count,
                                                                                     jdouble ratio) {
    guarded(env, [&] {
        JavaList list(env, coords);
        std::vector<Vec3d> points = readPolyline(list);
        if (points.empty()) return;

        simplifyCoords(points);
        // `points` is both input and output here, so `calcBezier` has to cope with the two being
        // the same vector. The Java list is cleared only after success, which leaves the caller's
        // points in place when no curve results.
        if (!calcBezier(points, toSampleCount(count), ratio, points)) return;
        list.clear();
        addMapPoints(list, points);
    });
}

JNIEXPORT jdoubleArray JNICALL Java_com_quojin_android_map_animator_JniEase_getPointAngles(JNIEnv* env, jclass,
                                                                                           jobject coords) {
    return guarded(env, [&] { return headingsOf({env, coords}); });
}
