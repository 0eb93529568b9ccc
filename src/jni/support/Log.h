#pragma once

enum class LogPriority { kInfo, kError };

/// Writes one line to the Android log.
void logMessage(LogPriority priority, const char* tag, const char* text);
