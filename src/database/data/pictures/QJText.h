#pragma once

#include <string>
#include <utility>
#include <vector>

#include "database/data/pictures/QJTexture.h"

/// A text of one or several lines. It has no pixels until its node asks the host to draw it.
class QJText : public QJTexture {
public:
    /// Null counts as empty.
    explicit QJText(const char* line) : QJText(std::string(line ? line : "")) {}
    /// All its bytes, a zero byte among them.
    explicit QJText(std::string line) : QJTexture(QJ_DATA_TEXT), text(std::move(line)), singleLine(true) {}
    explicit QJText(std::vector<std::string> textLines)
        : QJTexture(QJ_DATA_TEXT), lines(std::move(textLines)), singleLine(false) {}

    std::string text;
    std::vector<std::string> lines;
    /// Whether `text` is the content rather than `lines`.
    bool singleLine;
};
