/*
 * Passes camera changes of the native view on to a listener in Java. A Java HashMap, kept alive by
 * one global reference, leads from the handle of a view to its Java map object. Registering stores
 * that map object and not its listener, so each change of the camera asks the map afresh and a
 * listener replaced in Java takes effect without registering again. The entry holds the map object
 * until it is unregistered with the same handle, so a view that goes away must be unregistered.
 */
#include "jni/callbacks/CameraCallback.h"

#include "jni/support/Bridge.h"
#include "view/QJCameraInfo.h"
#include "view/QJView.h"

namespace {

constexpr char kMapClass[] = "com/quojin/android/map/QJMap";
constexpr char kListenerClass[] = "com/quojin/android/map/event/OnQJCameraChangedListener";
constexpr char kCameraInfoClass[] = "com/quojin/android/map/QJCameraInfo";
constexpr char kCameraTypeClass[] = "com/quojin/android/map/QJCameraInfo$QJCameraType";
constexpr char kPerspectiveInfoClass[] = "com/quojin/android/map/QJPerspectiveCameraInfo";
constexpr char kOrthoInfoClass[] = "com/quojin/android/map/QJOrthoCameraInfo";

// Shared by all views and created on first use. It is a global reference because a local one would
// end with the native call that made it, and nothing here deletes it.
jobject registry = nullptr;

JavaObject describeProjection(JNIEnv* env, const QJPerspectiveCameraInfo& info) {
    JavaObject camera = newObject(env, kPerspectiveInfoClass);
    camera.call("setCameraFov", info.fov);
    camera.call("setzNear", info.zNear);
    camera.call("setzFar", info.zFar);
    camera.call("setType", JavaClass(env, kCameraTypeClass).enumConstant("QJCAMERA_PERSPECTIVE"));
    return camera;
}

JavaObject describeProjection(JNIEnv* env, const QJOrthoCameraInfo& info) {
    JavaObject camera = newObject(env, kOrthoInfoClass);
    camera.call("setLeft", info.left);
    camera.call("setRight", info.right);
    camera.call("setBottom", info.bottom);
    camera.call("setTop", info.top);
    camera.call("setzNear", info.zNear);
    camera.call("setzFar", info.zFar);
    camera.call("setType", JavaClass(env, kCameraTypeClass).enumConstant("QJCAMERA_ORTHO"));
    return camera;
}

/// Null if the info is not of the class that its type names.
template <class Info>
JavaObject describeAs(JNIEnv* env, const QJCameraInfo& info) {
    // The address is cast, not the reference, so a mismatch comes out as null; a cast of the
    // reference would throw std::bad_cast.
    const auto* typed = dynamic_cast<const Info*>(&info);
    return typed ? describeProjection(env, *typed) : JavaObject();
}

JavaObject newCameraInfo(JNIEnv* env, const QJCameraInfo& info) {
    // Any type other than perspective is taken as orthographic. The cast to the concrete class
    // inside describeAs is also what selects the right describeProjection overload.
    JavaObject camera = info.cameraType == ProjectionMode::kPerspective ? describeAs<QJPerspectiveCameraInfo>(env, info)
                                                                        : describeAs<QJOrthoCameraInfo>(env, info);
    if (!camera) return camera;

    const Vec3d& eye = info.position;
    const Vec3d& angles = info.eulerAngles;
    camera.call("setCameraPostion",
                newMapCoord(env, Vec3d(roundToFloat(eye.x()), roundToFloat(eye.y()), roundToFloat(eye.z()))));
    // The angles go out in the order x, y, z as an array of floats. They pass through roundToFloat
    // only and not through toJavaDegrees, which getRotateAngle uses.
    camera.call("setCameraEulerAngle",
                std::vector{roundToFloat(angles.x()), roundToFloat(angles.y()), roundToFloat(angles.z())});
    camera.call("setAspectRatio", info.aspectRatio);
    return camera;
}

// Logs a failed lookup and throws the same exception again, so the caller still sees the failure.
// Exceptions of other types pass through without a log line.
template <class Lookup>
auto logFailureOf(const char* message, Lookup&& lookup) {
    try {
        return lookup();
    } catch (const PendingJavaException&) {
        logMessage(LogPriority::kError, "[GetClassMethod()]", message);
        throw;
    }
}

/// Says in the log what is missing, as it may be after a code shrinker has been over the app.
void requireListenerInterface(JNIEnv* env) {
    const JavaClass listenerClass =
        logFailureOf("Failed to find jclass", [&] { return JavaClass(env, kListenerClass); });
    logFailureOf(" Failed to find method onCameraChanged",
                 [&] { return listenerClass.methodId("onCameraChanged", "(Lcom/quojin/android/map/QJCameraInfo;)V"); });
}

}  // namespace

JavaMap initCameraChangedCallbackHashMap(JNIEnv* env) {
    // The variable is assigned last, so if the creation throws it stays null and the next call
    // tries again.
    if (!registry) registry = checked(env, env->NewGlobalRef(newObject(env, kHashMapClass).get()));
    return JavaMap({env, registry, kHashMapClass});
}

// A new box is made for each lookup. That works because a HashMap compares keys with equals, and
// two Long objects of the same value are equal.
JavaObject convertLongToObject(JNIEnv* env, jlong value) {
    return newObject(env, kLongClass, value);
}

void putCameraChangedCallback(JNIEnv* env, jlong viewHandle, jobject map) {
    // Checked here, since the listener is asked for only at the frames to come.
    const JavaObject checkedMap = argumentOfClass(env, map, kMapClass);
    // Registering the same view twice replaces the earlier map object.
    initCameraChangedCallbackHashMap(env).put(convertLongToObject(env, viewHandle), checkedMap);
}

JavaObject getCameraChangedCallback(JNIEnv* env, jlong viewHandle) {
    const JavaObject map = initCameraChangedCallbackHashMap(env).find(convertLongToObject(env, viewHandle));
    return map ? map.callObject("getOnQJCameraChangedListener", kListenerClass) : JavaObject();
}

void unregisterCameraChangedCallback(JNIEnv* env, jlong viewHandle) {
    // The test keeps a removal from creating an empty registry just to search it.
    if (registry) initCameraChangedCallbackHashMap(env).remove(convertLongToObject(env, viewHandle));
}

void onCameraChangedCallBack(QJCameraInfo* info, void*) {
    callHost(LogPriority::kError, [&](JNIEnv* env) {
        // The key is rebuilt from the view's address, so registration must have used the handle of
        // this same view.
        const JavaObject listener = getCameraChangedCallback(env, toHandle(info->view));
        // Leaving here spares a view without a listener the cost of building the Java camera
        // objects at each change.
        if (!listener) return;
        const JavaObject camera = newCameraInfo(env, *info);
        if (!camera) return;
        requireListenerInterface(env);
        // The object is of a subclass, but the listener's method is declared with QJCameraInfo, so
        // it is passed as that class to match the signature.
        listener.call("onCameraChanged", camera.as(kCameraInfoClass));
    });
}
