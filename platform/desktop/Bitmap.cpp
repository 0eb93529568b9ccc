/*
 * Serves the NDK's bitmap calls by looking up methods of the Java bitmap by name and calling them
 * through JNI. No exception is cleared here, so one thrown by a Java method is still pending when
 * the caller gets the failure code. A null bitmap fails without an exception.
 */
#include <android/bitmap.h>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = -1;

/// Null, with an exception pending, if there is no such method or an earlier step has failed.
jmethodID findMethod(JNIEnv* env, jobject bitmap, const char* name, const char* signature) {
    if (!bitmap || env->ExceptionCheck()) return nullptr;
    jclass bitmapClass = env->GetObjectClass(bitmap);
    const jmethodID method = env->GetMethodID(bitmapClass, name, signature);
    // The method ID outlives this reference, because the bitmap itself keeps its class loaded.
    env->DeleteLocalRef(bitmapClass);
    return method;
}

// A result of 0 may be a real value or a failure; the caller has to tell them apart with
// ExceptionCheck.
jint callInt(JNIEnv* env, jobject bitmap, const char* name) {
    const jmethodID method = findMethod(env, bitmap, name, "()I");
    return method ? env->CallIntMethod(bitmap, method) : 0;
}

}  // namespace

int AndroidBitmap_getInfo(JNIEnv* env, jobject bitmap, AndroidBitmapInfo* info) {
    info->width = callInt(env, bitmap, "getWidth");
    info->height = callInt(env, bitmap, "getHeight");
    info->stride = callInt(env, bitmap, "getRowBytes");
    info->format = callInt(env, bitmap, "nativeFormat");
    info->flags = 0;
    // One test covers all four calls: once one throws, findMethod returns null for the rest and
    // their fields become 0.
    return !bitmap || env->ExceptionCheck() ? kFailure : kSuccess;
}

int AndroidBitmap_lockPixels(JNIEnv* env, jobject bitmap, void** pixels) {
    const jmethodID lock = findMethod(env, bitmap, "lockPixels", "()Ljava/nio/ByteBuffer;");
    jobject buffer = lock ? env->CallObjectMethod(bitmap, lock) : nullptr;
    if (env->ExceptionCheck() || !buffer) return kFailure;

    *pixels = env->GetDirectBufferAddress(buffer);
    env->DeleteLocalRef(buffer);
    return kSuccess;
}

int AndroidBitmap_unlockPixels(JNIEnv* env, jobject bitmap) {
    const jmethodID unlock = findMethod(env, bitmap, "unlockPixels", "()V");
    if (unlock) env->CallVoidMethod(bitmap, unlock);
    return !unlock || env->ExceptionCheck() ? kFailure : kSuccess;
}
