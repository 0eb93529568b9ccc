/*
 * Formats a log call into a fixed buffer and writes it to standard error as one line, such as
 * "E/tag: text", cutting the message after 4095 characters.
 */
#include <cstdarg>
#include <cstdio>

#include <android/log.h>

int __android_log_print(int priority, const char* tag, const char* format, ...) {
    constexpr size_t kMaxLineLength = 4096;
    char text[kMaxLineLength];

    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    return std::fprintf(stderr, "%c/%s: %s\n", priority >= ANDROID_LOG_ERROR ? 'E' : 'I', tag, text);
}
