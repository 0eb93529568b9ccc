#pragma once

#include <jni.h>

#include "jni/support/Log.h"

/// Set once by JNI_OnLoad, before any native can run.
extern JavaVM* g_jvm;

/// The machine that loaded the library, or null. For the host's other native code.
JavaVM* getJavaVM();

/// The calling thread's environment; a thread new to the VM is attached for good. Logs a failure and returns null.
JNIEnv* attachCurrentThread(LogPriority failurePriority);
