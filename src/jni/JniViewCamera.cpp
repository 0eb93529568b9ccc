// The natives of JniView that move the camera.

#include <algorithm>
#include <map>

#include "com_quojin_android_map_JniView.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"

namespace {

using PointsByFloor = std::map<int, std::vector<Vec2d>>;

// Zero has its own branch so that 180 is never divided by it. Other values are scaled by kPi /
// 180: 90 gives kPi / 2 and 60 gives kPi / 3. The sign is kept and nothing is clamped, so any
// limit on the range is left to the view.
float tiltLimitToRadians(float degrees) {
    return degrees == 0 ? 0 : static_cast<float>(kPi / (180.0f / degrees));
}

// Sorts the points of a Java list by floor, keeping the list's order within each floor and keeping
// duplicates. setFitView uses the keys to see which floors are wanted and the lists to work out
// the fit.
PointsByFloor readGeoCoords(const JavaList& geoCoords) {
    PointsByFloor points;
    geoCoords.forEach([&](const JavaObject& geoCoord) {
        const int groupId = geoCoord.call<jint>("getGroupId");
        // The floor's entry is created only inside this branch. A floor whose coordinates are all
        // unreadable therefore gets no key, and displaysAnyOf never counts a floor without points.
        if (const auto point = readMapPoint(geoCoord.callObject("getCoord", kMapCoordClass))) {
            points[groupId].emplace_back(roundToFloat(point->x()), roundToFloat(point->y()));
        }
    });
    return points;
}

// One displayed floor is enough. For an empty map the answer is false, so setFitView treats a list
// without readable points like a list of hidden floors.
bool displaysAnyOf(const QJView& view, const PointsByFloor& points) {
    return std::any_of(points.begin(), points.end(),
                       [&](const auto& floor) { return view.isFloorDisplayed(floor.first); });
}

}  // namespace

// Moves and angles

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_translate(JNIEnv* env, jclass, jlong viewHandle,
                                                                     jobject from, jobject to) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // Both objects are tested first because the two results are dereferenced straight away. If
        // either end is null, the view does not move.
        if (from && to) view.translate(*readScreenCoord({env, from}), *readScreenCoord({env, to}));
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_translateWithChangedMapCoord(JNIEnv* env, jclass,
                                                                                        jlong viewHandle,
                                                                                        jobject delta) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // This is a relative move measured in map coordinates, whereas translate takes two screen
        // points. The offset is narrowed to a Vec3f, and if delta gives no offset the view stays
        // where it is.
        if (const auto offset = readMapCoord({env, delta})) view.translate(Vec3f(*offset));
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_translateTo(JNIEnv* env, jclass, jlong viewHandle,
                                                                       jobject centre) {
    // This goes through withMap, like getMapCenter, and not through withHandle as the relative
    // moves above do. A centre that cannot be read leaves the camera alone.
    withMap(env, viewHandle, [&](QJView& view) {
        if (const auto point = readMapPoint({env, centre})) view.translateTo(*point);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniView_getMapCenter(JNIEnv* env, jclass, jlong viewHandle) {
    return withMap(env, viewHandle, [&](const QJView& view) {
        Vec2d centre;
        // The view writes its answer into centre by reference, and a new Java coordinate is then
        // made from it.
        view.getCenterMapCoord(centre);
        return newMapCoord(env, centre);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_zoom(JNIEnv* env, jclass, jlong viewHandle, jfloat factor) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.zoom(factor); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_rotate(JNIEnv* env, jclass, jlong viewHandle, jfloat delta) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.rotate(delta); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_incline(JNIEnv* env, jclass, jlong viewHandle,
                                                                   jfloat delta) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.incline(delta); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setRotateAngle(JNIEnv* env, jclass, jlong viewHandle,
                                                                          jfloat angle) {
    // The angle reaches the view just as Java gave it, while getRotateAngle sends its result
    // through toJavaDegrees. Check the units before feeding the value of one into the other.
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setRotate(angle); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setInclineAngle(JNIEnv* env, jclass, jlong viewHandle,
                                                                           jfloat angle) {
    // No conversion happens here either, although setTiltRange turns its limits from degrees into
    // radians before it calls the view.
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setIncline(angle); });
}

JNIEXPORT jfloat JNICALL Java_com_quojin_android_map_JniView_getRotateAngle(JNIEnv* env, jclass, jlong viewHandle) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) { return toJavaDegrees(view.getRotate()); });
}

JNIEXPORT jfloat JNICALL Java_com_quojin_android_map_JniView_getTiltAngle(JNIEnv* env, jclass, jlong viewHandle) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) { return toJavaDegrees(view.getIncline()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setTiltRange(JNIEnv* env, jclass, jlong viewHandle,
                                                                        jfloat minDegrees, jfloat maxDegrees) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // Each limit is converted by itself, so a range of 0 to 60 degrees reaches the view as 0
        // and kPi / 3. The two are handed on in the order given, without being compared.
        view.setInclineRange(tiltLimitToRadians(minDegrees), tiltLimitToRadians(maxDegrees));
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_fullScreen(JNIEnv* env, jclass, jlong viewHandle) {
    // Despite the native's name, the only thing asked of the view is to reset its angle. No size
    // or scale is passed.
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.resetViewAngle(); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setProjection(JNIEnv* env, jclass, jlong viewHandle,
                                                                         jboolean perspective, jfloat incline) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // The mode is switched before the incline is set, so the view takes the new tilt while it
        // is already in the new projection. The incline is passed on unconverted, as in
        // setInclineAngle.
        view.setProjectionMode(perspective ? ProjectionMode::kPerspective : ProjectionMode::kOrthographic);
        view.setIncline(incline);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_updateCameraInfo(JNIEnv* env, jclass, jlong viewHandle) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.updateCameraInfo(); });
}

// Zoom level and ruler ratio

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setZoomLevel(JNIEnv* env, jclass, jlong viewHandle,
                                                                        jfloat level) {
    // What Java calls the zoom level is the view's ruler ratio level. The natives below come in
    // two matching sets, one that speaks in levels and one that speaks in the ratio itself, so
    // take care not to pass a value from one set to the other.
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setCurrentRulerRatioLevel(level); });
}

JNIEXPORT jfloat JNICALL Java_com_quojin_android_map_JniView_getZoomLevel(JNIEnv* env, jclass, jlong viewHandle) {
    return withHandle<QJView>(env, viewHandle,
                              [&](const QJView& view) { return static_cast<float>(view.getCurrentRulerRatioLevel()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setZoomLevelRange(JNIEnv* env, jclass, jlong viewHandle,
                                                                             jfloat minLevel, jfloat maxLevel) {
    withHandle<QJView>(env, viewHandle,
                       [&](QJView& view) { view.setScaleRangeWithRulerRatioLevel(minLevel, maxLevel); });
}

JNIEXPORT jfloatArray JNICALL Java_com_quojin_android_map_JniView_getZoomLevelRange(JNIEnv* env, jclass,
                                                                                    jlong viewHandle, jfloatArray out) {
    // fillRange is shared with getRulerRatioRange, and only this lambda differs: it names the
    // getter that writes the two ends into min and max. It captures nothing and works on the view
    // it is given.
    return fillRange(env, viewHandle, out,
                     [](const QJView& view, float& min, float& max) { view.getRulerRatioLevelRange(min, max); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setRulerRatio(JNIEnv* env, jclass, jlong viewHandle,
                                                                         jfloat ratio) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setRulerRatio(ratio); });
}

JNIEXPORT jfloat JNICALL Java_com_quojin_android_map_JniView_getRulerRatio(JNIEnv* env, jclass, jlong viewHandle) {
    return withHandle<QJView>(env, viewHandle,
                              [&](const QJView& view) { return static_cast<float>(view.getCurrentRulerRatio()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setRulerRatioRange(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jfloat minRatio, jfloat maxRatio) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) { view.setScaleRangeWithRulerRatio(minRatio, maxRatio); });
}

JNIEXPORT jfloatArray JNICALL Java_com_quojin_android_map_JniView_getRulerRatioRange(JNIEnv* env, jclass,
                                                                                     jlong viewHandle,
                                                                                     jfloatArray out) {
    return fillRange(env, viewHandle, out,
                     [](const QJView& view, float& min, float& max) { view.getRulerRatioRange(min, max); });
}

JNIEXPORT jfloat JNICALL Java_com_quojin_android_map_JniView_getScaleInLevel(JNIEnv* env, jclass, jlong viewHandle,
                                                                             jint level) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        // Java can ask only for whole levels here, though setZoomLevel accepts fractions, so a
        // level of 3 is looked up as 3.0. The view is const in this body: asking does not change
        // the current zoom.
        return static_cast<float>(view.getTheScaleWithRatioLevel(static_cast<float>(level)));
    });
}

// Fitting

JNIEXPORT jfloatArray JNICALL Java_com_quojin_android_map_JniView_setAdaptiveView(JNIEnv* env, jclass, jlong viewHandle,
                                                                                  jobject coords) {
    // The body returns three numbers: centre x, centre y and zoom factor. The return type is
    // spelled out because a braced list alone gives a lambda no type to deduce. Without a view
    // that has a map, nothing is calculated and the zoom factor stays 0.
    return guarded(env, [&]() -> std::vector<jfloat> {
        Vec2f centre;
        float zoomFactor = 0;
        if (QJView* view = viewWithMap(viewHandle)) {
            const std::vector<Vec2d> points = readMapPoints({env, coords});
            // The inner braces build the container that setFitView takes from the whole range of
            // points. The centre and zoomFactor are written by the call and returned below.
            view->setFitView({points.begin(), points.end()}, centre, zoomFactor);
        }
        return {centre.x(), centre.y(), zoomFactor};
    });
}

JNIEXPORT jdoubleArray JNICALL Java_com_quojin_android_map_JniView_setFitView(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jobject geoCoords, jdouble rotate,
                                                                              jfloat incline, jint margin) {
    // Works out a camera that fits the points and also applies it, then returns centre x, centre y
    // and scale. Rotation and incline are not returned, since the caller supplied them.
    return guarded(env, [&]() -> std::vector<jdouble> {
        QJView* view = viewWithMap(viewHandle);
        // The Java list is read only when there is a view to fit, so a missing view costs no calls
        // into Java.
        const PointsByFloor points = view ? readGeoCoords({env, geoCoords}) : PointsByFloor();
        // Three zeros tell Java that the camera was not touched, as this return comes before every
        // setter. If points lie on floors 2 and 5 and only 5 is displayed, the test passes, and
        // the points of floor 2 still take part in the fit.
        if (!view || !displaysAnyOf(*view, points)) return {0, 0, 0};

        // A NaN angle stands for the current one, and the setters ignore it.
        const auto rotation = static_cast<float>(rotate);
        // The fit holds only for this rotation and incline, so the setters below must receive the
        // same two values. Change an argument here without its setter, and the centre and scale
        // would belong to another camera angle than the one shown.
        const QJFitView fit = view->calcFitView3D(points, static_cast<float>(margin), rotation, incline);
        view->translateTo(fit.centre);
        view->setScale(fit.scale);
        view->setRotate(rotation);
        view->setIncline(incline);
        return {fit.centre.x(), fit.centre.y(), fit.scale};
    });
}
