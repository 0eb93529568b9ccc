#include "jni/support/Exceptions.h"

#include <exception>
#include <new>

namespace {

constexpr jint kFrameCapacity = 16;

}  // namespace

void checkException(JNIEnv* env) {
    if (env->ExceptionCheck()) throw PendingJavaException();
}

void raiseInJava(JNIEnv* env, const char* className, const char* message) noexcept {
    if (env->ExceptionCheck()) return;
    if (jclass exceptionClass = env->FindClass(className)) {
        env->ThrowNew(exceptionClass, message);
        env->DeleteLocalRef(exceptionClass);
    }
}

void raiseCurrentExceptionInJava(JNIEnv* env) noexcept {
    try {
        throw;
    } catch (const PendingJavaException&) {
        // Java has it already.
    } catch (const std::bad_alloc&) {
        raiseInJava(env, "java/lang/OutOfMemoryError", "the map engine ran out of memory");
    } catch (...) {
        // Not what(): it may quote bytes of a file, and ThrowNew aborts on text that is not modified UTF-8.
        raiseInJava(env, "java/lang/RuntimeException", "unexpected failure in the map engine");
    }
}

LocalFrame::LocalFrame(JNIEnv* env) : env_(env) {
    if (env->PushLocalFrame(kFrameCapacity) != JNI_OK) throw PendingJavaException();
}
