#pragma once

// The little of Android's log that the bridge uses, for a desktop: lines go to standard error.

enum { ANDROID_LOG_INFO = 4, ANDROID_LOG_ERROR = 6 };

extern "C" [[gnu::format(printf, 3, 4)]] int __android_log_print(int priority, const char* tag, const char* format,
                                                                 ...);
