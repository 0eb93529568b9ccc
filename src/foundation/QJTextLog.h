#pragma once

#include <string>

/// The plain-text log file. Every call opens and closes it, so it is complete between calls; a file that cannot be
/// written is skipped silently. Not for concurrent use.
class QJTextLog {
public:
    static QJTextLog* instance();
    virtual ~QJTextLog() = default;

    /// Starts the file afresh with a banner. A null or empty path switches logging off.
    void setTextPath(const char* path);

    /// Appends the text as it is, without a line break.
    void write(const char* text) const;

    /// Appends a line of the text and the pending GL error, which this clears unless logging is off.
    void writeGLError(const char* text) const;

private:
    std::string path_;
};
