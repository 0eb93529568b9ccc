/*
 * Keeps the log's path in one shared object and opens the file anew for each piece of text, so no
 * handle is held between calls.
 */
#include "foundation/QJTextLog.h"

#include <cstdio>

#include <GLES2/gl2.h>

namespace {

constexpr const char* kBanner = "<<<<<<<<<<QJTextLog>>>>>>>>> \n";

void writeText(const std::string& path, const char* mode, const char* text) {
    if (path.empty()) return;
    if (std::FILE* file = std::fopen(path.c_str(), mode)) {
        std::fputs(text, file);
        std::fclose(file);
    }
}

}  // namespace

QJTextLog* QJTextLog::instance() {
    static QJTextLog log;
    return &log;
}

void QJTextLog::setTextPath(const char* path) {
    path_ = path ? path : "";
    writeText(path_, "wb", kBanner);
}

void QJTextLog::write(const char* text) const {
    if (text && *text) writeText(path_, "ab", text);
}

void QJTextLog::writeGLError(const char* text) const {
    if (path_.empty()) return;
    // A null text becomes an empty prefix, since a `std::string` must not be built from null.
    const std::string line = std::string(text ? text : "") + "GL Error " + std::to_string(glGetError()) + "\n";
    write(line.c_str());
}
