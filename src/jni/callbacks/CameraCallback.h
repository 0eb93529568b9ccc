#pragma once

// Carries a view's camera changes to the listener of its Java map object. One registry, a Java HashMap without a lock,
// holds those objects by view handle. All but the callback itself are for use under `guarded`.

#include <jni.h>

#include "jni/support/JavaMap.h"

struct QJCameraInfo;

/// The registry, which is made at first use and kept for the life of the process.
[[nodiscard]] JavaMap initCameraChangedCallbackHashMap(JNIEnv* env);

[[nodiscard]] JavaObject convertLongToObject(JNIEnv* env, jlong value);

/// Replaces the view's map object, which must be null or a QJMap: anything else raises an IllegalArgumentException and
/// changes nothing.
void putCameraChangedCallback(JNIEnv* env, jlong viewHandle, jobject map);

/// The listener of the view's map object; null if either is missing.
[[nodiscard]] JavaObject getCameraChangedCallback(JNIEnv* env, jlong viewHandle);

void unregisterCameraChangedCallback(JNIEnv* env, jlong viewHandle);

/// The view's camera callback.
void onCameraChangedCallBack(QJCameraInfo* info, void* userData);
