/*
 * Wraps cJSON in a document that owns the parsed tree and in light values that point into it. The
 * type is checked before an item is read, and the checks accept null, so lookups can be chained:
 * `root["a"]["b"]` is simply empty when "a" is missing.
 */
#include "foundation/Json.h"

#include <cjson/cJSON.h>

bool JsonValue::isArray() const {
    return cJSON_IsArray(item_);
}

bool JsonValue::isObject() const {
    return cJSON_IsObject(item_);
}

JsonValue JsonValue::operator[](const char* name) const {
    return JsonValue(isObject() ? cJSON_GetObjectItem(item_, name) : nullptr);
}

std::optional<std::string> JsonValue::string() const {
    if (!cJSON_IsString(item_)) return std::nullopt;
    // Copies the text, so the result may outlive the document.
    return item_->valuestring;
}

std::optional<double> JsonValue::number() const {
    if (!cJSON_IsNumber(item_)) return std::nullopt;
    return item_->valuedouble;
}

std::optional<int> JsonValue::integer() const {
    if (!cJSON_IsNumber(item_)) return std::nullopt;
    return item_->valueint;
}

std::optional<bool> JsonValue::boolean() const {
    if (!cJSON_IsBool(item_)) return std::nullopt;
    return cJSON_IsTrue(item_) != 0;
}

std::vector<JsonValue> JsonValue::children() const {
    std::vector<JsonValue> values;
    // Also walks the members of an object, which `begin` refuses; a scalar has no child and gives
    // an empty list.
    for (const cJSON* child = item_ ? item_->child : nullptr; child; child = child->next) values.emplace_back(child);
    return values;
}

JsonValue::Iterator JsonValue::begin() const {
    // An empty array has a null child, which equals `end` at once.
    return Iterator(isArray() ? item_->child : nullptr);
}

JsonValue::Iterator JsonValue::end() const {
    return Iterator(nullptr);
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
    // Must not be called on the end iterator, whose item is null.
    item_ = item_->next;
    return *this;
}

// The length is passed along because a `string_view` need not end in a null character.
JsonDocument::JsonDocument(std::string_view text) : root_(cJSON_ParseWithLength(text.data(), text.size())) {}

void JsonDocument::Deleter::operator()(cJSON* item) const {
    cJSON_Delete(item);
}
