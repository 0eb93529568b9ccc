#pragma once

#include <vector>

#include <jni.h>

#include "jni/support/Exceptions.h"

/// The JNI names for each primitive type of the bridge.
template <class T>
struct JavaType;

#define QJ_JAVA_TYPE(Type, Name, signatureCode)                                \
    template <>                                                                \
    struct JavaType<Type> {                                                    \
        using Array = Type##Array;                                             \
        static constexpr const char* kSignature = signatureCode;               \
        static constexpr const char* kArraySignature = "[" signatureCode;      \
        static constexpr auto call = &JNIEnv::Call##Name##MethodA;             \
        static constexpr auto callStatic = &JNIEnv::CallStatic##Name##MethodA; \
        static constexpr auto getField = &JNIEnv::Get##Name##Field;            \
        static constexpr auto setField = &JNIEnv::Set##Name##Field;            \
        static constexpr auto newArray = &JNIEnv::New##Name##Array;            \
        static constexpr auto getRegion = &JNIEnv::Get##Name##ArrayRegion;     \
        static constexpr auto setRegion = &JNIEnv::Set##Name##ArrayRegion;     \
    }

QJ_JAVA_TYPE(jboolean, Boolean, "Z");
QJ_JAVA_TYPE(jint, Int, "I");
QJ_JAVA_TYPE(jlong, Long, "J");
QJ_JAVA_TYPE(jfloat, Float, "F");
QJ_JAVA_TYPE(jdouble, Double, "D");

#undef QJ_JAVA_TYPE

template <>
struct JavaType<bool> : JavaType<jboolean> {};

template <class Element>
using JavaArray = typename JavaType<Element>::Array;

/// A copy of the elements; empty for null. Call as `readArray<jint>(env, groups)`.
template <class Element>
[[nodiscard]] std::vector<Element> readArray(JNIEnv* env, JavaArray<Element> array) {
    std::vector<Element> values(array ? env->GetArrayLength(array) : 0);
    if (values.empty()) return values;
    (env->*JavaType<Element>::getRegion)(array, 0, static_cast<jsize>(values.size()), values.data());
    checkException(env);
    return values;
}

/// Overwrites the first elements of `array`, which must have room for them.
template <class Element>
void writeArray(JNIEnv* env, JavaArray<Element> array, const std::vector<Element>& values) {
    if (values.empty()) return;
    (env->*JavaType<Element>::setRegion)(array, 0, static_cast<jsize>(values.size()), values.data());
    checkException(env);
}

/// A new local reference to a copy of `values`.
template <class Element>
[[nodiscard]] JavaArray<Element> newArray(JNIEnv* env, const std::vector<Element>& values) {
    const auto array = checked(env, (env->*JavaType<Element>::newArray)(static_cast<jsize>(values.size())));
    writeArray(env, array, values);
    return array;
}
