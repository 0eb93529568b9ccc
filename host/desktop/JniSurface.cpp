// The natives of libQJDesktop, which gives a desktop host what an Android app gets from its GL view.

#include <cstdint>
#include <new>

#include "com_quojin_desktop_JniSurface.h"
#include "egl/OffscreenContext.h"

namespace {

// The handle is the pointer itself, widened to a jlong. It must come from create and not have been
// destroyed yet.
OffscreenContext* toContext(jlong handle) {
    return reinterpret_cast<OffscreenContext*>(static_cast<uintptr_t>(handle));
}

}  // namespace

// Release gives up ownership, so the Java side must pass the handle to destroy. The result is 0
// both when no context can be made and when memory runs out, since a C++ exception must not cross
// into the JVM.
JNIEXPORT jlong JNICALL Java_com_quojin_desktop_JniSurface_create(JNIEnv*, jclass, jint width, jint height) try {
    return static_cast<jlong>(reinterpret_cast<uintptr_t>(OffscreenContext::create(width, height).release()));
} catch (const std::bad_alloc&) {
    return 0;
}

JNIEXPORT jboolean JNICALL Java_com_quojin_desktop_JniSurface_makeCurrent(JNIEnv*, jclass, jlong handle) {
    return handle != 0 && toContext(handle)->makeCurrent();
}

JNIEXPORT jbyteArray JNICALL Java_com_quojin_desktop_JniSurface_readPixels(JNIEnv* env, jclass, jlong handle) try {
    if (handle == 0) return nullptr;
    const auto pixels = toContext(handle)->readPixels();
    const auto size = static_cast<jsize>(pixels.size());
    jbyteArray array = env->NewByteArray(size);
    // If NewByteArray fails, the array is null with an OutOfMemoryError pending, and nothing may
    // be copied.
    if (array) env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(pixels.data()));
    return array;
} catch (const std::bad_alloc&) {
    return nullptr;
}

// A handle of 0 is harmless, as deleting null does nothing.
JNIEXPORT void JNICALL Java_com_quojin_desktop_JniSurface_destroy(JNIEnv*, jclass, jlong handle) {
    delete toContext(handle);
}
