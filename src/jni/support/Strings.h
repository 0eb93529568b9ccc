#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <jni.h>

// The engine's texts are UTF-8, and those from files may be broken. JNI's own "UTF" calls use another encoding and
// abort on broken input, so all texts cross as UTF-16.

/// The text as UTF-8, or nothing for null. A lone surrogate becomes U+FFFD, and so does U+0000, which would cut a path
/// or a keyword short.
[[nodiscard]] std::optional<std::string> readString(JNIEnv* env, jstring string);

/// A new local reference to the text, with U+FFFD for broken bytes as in Java's own decoder.
[[nodiscard]] jstring newString(JNIEnv* env, std::string_view utf8);
