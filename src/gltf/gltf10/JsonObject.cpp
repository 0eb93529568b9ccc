/*
 * Typed reading of the properties of one parsed JSON object. The public readers for strings,
 * numbers and arrays go through two private templates, one for a single value and one for an
 * array, and both look the value up with `find`, which checks presence and type in one step.
 * `readInt` and `readSize` narrow the doubles of JSON to integers, the first by saturating and the
 * second by refusing what does not fit.
 */
#include "gltf/gltf10/JsonObject.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace gltf10 {

template <class Type>
bool JsonObject::read(Type& out, const std::string& key, Need need, const char* typeName) const {
    if (const Type* value = find<Type>(key)) {
        out = *value;
        return true;
    }
    if (need == Need::kOptional) return false;
    // `find` gives null both for a missing property and for one of another type, so `has` is
    // needed to choose the message.
    if (!has(key)) return log_.fail("'" + key + "' property is missing.\n");
    return log_.fail("'" + key + "' property is not a " + typeName + " type.\n");
}

template <class Type>
bool JsonObject::readArray(std::vector<Type>& out, const std::string& key) const {
    out.clear();
    const auto* elements = find<picojson::array>(key);
    if (!elements) return false;
    for (const picojson::value& element : *elements) {
        if (!element.is<Type>()) return false;
        out.push_back(element.get<Type>());
    }
    return true;
}

std::optional<JsonObject> JsonObject::object(const std::string& key) const {
    const auto* members = find<picojson::object>(key);
    // The result points into this object's own members and copies nothing, so the parsed document
    // must outlive it.
    return members ? std::optional(JsonObject(*members, log_)) : std::nullopt;
}

bool JsonObject::ReadStringProperty(std::string& out, const std::string& key, Need need) const {
    return read(out, key, need, "string");
}

bool JsonObject::ReadNumberProperty(double& out, const std::string& key, Need need) const {
    return read(out, key, need, "number");
}

bool JsonObject::ReadNumberArrayProperty(std::vector<double>& out, const std::string& key) const {
    return readArray(out, key);
}

bool JsonObject::ReadStringArrayProperty(std::vector<std::string>& out, const std::string& key) const {
    return readArray(out, key);
}

void JsonObject::readInt(int& out, const std::string& key) const {
    if (const auto* number = find<double>(key)) out = truncateToInt(*number);
}

bool JsonObject::readSize(uint32_t& out, const std::string& key, Need need) const {
    double number = 0;
    // An optional property that is absent or of another type counts as success and leaves `out` at
    // the caller's default.
    if (!ReadNumberProperty(number, key, need)) return need == Need::kOptional;
    if (number < 0 || number > UINT32_MAX) return log_.fail("'" + key + "' property is out of range.\n");
    // A fraction is dropped: 12.7 gives 12.
    out = static_cast<uint32_t>(number);
    return true;
}

int truncateToInt(double number) {
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

std::string formatNumber(double number) {
    std::ostringstream text;
    // A stream's default precision applies, so 1234567 reads 1.23457e+06.
    text << number;
    return text.str();
}

}  // namespace gltf10
