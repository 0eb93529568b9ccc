#pragma once

#include <string>

#include <GLES2/gl2.h>

/// Whether the current context has the extension. For set-up, not for every frame.
[[nodiscard]] inline bool hasGLExtension(const std::string& name) {
    const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return names && (' ' + std::string(names) + ' ').find(' ' + name + ' ') != std::string::npos;
}
