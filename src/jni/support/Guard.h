#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <jni.h>

#include "jni/support/Arrays.h"
#include "jni/support/Exceptions.h"
#include "jni/support/JavaObject.h"
#include "jni/support/Strings.h"
#include "jni/support/Vm.h"

// toNativeResult turns what the body of a native returns into what the native hands to the VM.

template <class Value, class = std::enable_if_t<std::is_arithmetic_v<Value> || std::is_convertible_v<Value, jobject>>>
Value toNativeResult(JNIEnv*, Value value) {
    return value;
}

inline jobject toNativeResult(JNIEnv*, JavaObject&& object) {
    return object.release();
}

inline jstring toNativeResult(JNIEnv* env, const std::string& text) {
    return newString(env, text);
}

template <class Element>
JavaArray<Element> toNativeResult(JNIEnv* env, const std::vector<Element>& values) {
    return newArray(env, values);
}

/// Runs the body of a native, so that no C++ exception reaches the VM. If Java throws, the body is unwound and the
/// native returns zero or null with the exception pending.
///
/// The body may return nothing, a number, a JavaObject, a std::string or a std::vector of jint, jlong, float or double.
template <class Body>
auto guarded(JNIEnv* env, Body&& body) noexcept {
    if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
        try {
            body();
        } catch (...) {
            raiseCurrentExceptionInJava(env);
        }
    } else {
        try {
            return toNativeResult(env, body());
        } catch (...) {
            raiseCurrentExceptionInJava(env);
            return decltype(toNativeResult(env, body()))();
        }
    }
}

/// Runs `body(env)` for a call from the engine to the host, in a local frame of its own. The engine cannot take an
/// exception, so one is printed and cleared; the body should write its outputs last.
template <class Body>
void callHost(LogPriority attachFailurePriority, Body&& body) noexcept {
    JNIEnv* env = attachCurrentThread(attachFailurePriority);
    if (!env) return;
    guarded(env, [&] {
        const LocalFrame frame(env);
        body(env);
    });
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
}
