#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct cJSON;

/// A view of one value in a `JsonDocument`, or of none. Every access is safe: a member that is missing or has another
/// type than the one asked for gives an empty result.
class JsonValue {
public:
    class Iterator;

    JsonValue() = default;
    explicit JsonValue(const cJSON* item) : item_(item) {}

    explicit operator bool() const { return item_ != nullptr; }
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isObject() const;

    /// The first member of an object with this name, compared without regard to ASCII case.
    [[nodiscard]] JsonValue operator[](const char* name) const;

    [[nodiscard]] std::optional<std::string> string() const;
    [[nodiscard]] std::optional<double> number() const;
    /// The number truncated and saturated to 32 bits.
    [[nodiscard]] std::optional<int> integer() const;
    [[nodiscard]] std::optional<bool> boolean() const;

    /// The elements of an array, or the members of an object.
    [[nodiscard]] std::vector<JsonValue> children() const;

    /// The elements of an array; any other value has none.
    [[nodiscard]] Iterator begin() const;
    [[nodiscard]] Iterator end() const;

private:
    const cJSON* item_ = nullptr;
};

class JsonValue::Iterator {
public:
    explicit Iterator(const cJSON* item) : item_(item) {}

    JsonValue operator*() const { return JsonValue(item_); }
    Iterator& operator++();
    bool operator!=(const Iterator& other) const { return item_ != other.item_; }

private:
    const cJSON* item_;
};

/// A parsed JSON text. Its values live as long as it does.
class JsonDocument {
public:
    JsonDocument() = default;
    /// A text that does not parse gives a document without a root.
    explicit JsonDocument(std::string_view text);

    [[nodiscard]] JsonValue root() const { return JsonValue(root_.get()); }

private:
    struct Deleter {
        void operator()(cJSON* item) const;
    };

    std::unique_ptr<cJSON, Deleter> root_;
};
