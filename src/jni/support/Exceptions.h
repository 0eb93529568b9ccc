#pragma once

#include <jni.h>

/// Unwinds the bridge's own code while a Java exception is pending, so that no further JNI call is made.
/// It never passes through the engine or the VM: `guarded` and `callHost` stop it.
struct PendingJavaException {};

/// Throws PendingJavaException if the last JNI call left an exception.
void checkException(JNIEnv* env);

/// Passes on the result of a JNI call, unless that call left an exception.
template <class Result>
Result checked(JNIEnv* env, Result result) {
    checkException(env);
    return result;
}

/// Raises a Java exception of the named class, unless one is pending already.
void raiseInJava(JNIEnv* env, const char* className, const char* message) noexcept;

/// For use in a catch block: makes sure that a Java exception stands for the C++ exception being handled.
void raiseCurrentExceptionInJava(JNIEnv* env) noexcept;

/// Frees every local reference made during its life. No JavaObject made inside may outlive it.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }

    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};
