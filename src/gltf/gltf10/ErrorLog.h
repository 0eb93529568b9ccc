#pragma once

#include <string>

namespace gltf10 {

/// The caller's error text, or none.
class ErrorLog {
public:
    explicit ErrorLog(std::string* text) : text_(text) {}

    void add(const std::string& message) const {
        if (text_) *text_ += message;
    }

    /// Adds the message and answers false.
    bool fail(const std::string& message) const {
        add(message);
        return false;
    }

    /// As `fail`, dropping the earlier messages.
    bool failWithOnly(const std::string& message) const {
        if (text_) text_->clear();
        return fail(message);
    }

private:
    std::string* text_;
};

}  // namespace gltf10
