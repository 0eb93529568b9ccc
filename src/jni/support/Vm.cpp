/*
 * Stores the VM pointer when the library loads and attaches threads through it, so before that
 * `attachCurrentThread` logs a failure and returns null.
 */
#include "jni/support/Vm.h"

JavaVM* g_jvm = nullptr;

namespace {

/// Android declares the out parameter as JNIEnv**, the JDK as void**.
template <class Slot>
JNIEnv* attach(jint (JavaVM::*attachThread)(Slot*, void*)) {
    Slot env = nullptr;
    if (!g_jvm || (g_jvm->*attachThread)(&env, nullptr) < 0) return nullptr;
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    g_jvm = vm;
    void* env = nullptr;
    // Returning JNI_ERR makes the VM refuse to load the library.
    return vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? JNI_VERSION_1_6 : JNI_ERR;
}

JavaVM* getJavaVM() {
    return g_jvm;
}

JNIEnv* attachCurrentThread(LogPriority failurePriority) {
    // `Slot` is deduced from the member's own signature, so this call compiles with either
    // declaration.
    JNIEnv* env = attach(&JavaVM::AttachCurrentThread);
    if (!env) logMessage(failurePriority, "AttachCurrentThread", "Failure");
    return env;
}
