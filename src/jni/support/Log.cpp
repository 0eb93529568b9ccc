/*
 * Forwards messages to Android's logger through a fixed "%s" format, so percent signs print
 * literally.
 */
#include "jni/support/Log.h"

#include <android/log.h>

void logMessage(LogPriority priority, const char* tag, const char* text) {
    __android_log_print(priority == LogPriority::kError ? ANDROID_LOG_ERROR : ANDROID_LOG_INFO, tag, "%s", text);
}
