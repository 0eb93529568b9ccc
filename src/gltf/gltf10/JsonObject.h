#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <picojson.h>

#include "gltf/gltf10/ErrorLog.h"

namespace gltf10 {

/// Whether a property that is missing or of the wrong type is worth a message.
enum class Need { kOptional, kRequired };

/// Typed access to the properties of one JSON object. A reader that answers false leaves its output alone, unless it
/// says otherwise.
class JsonObject {
public:
    JsonObject(const picojson::object& members, ErrorLog log) : members_(&members), log_(log) {}

    [[nodiscard]] const picojson::object& members() const { return *members_; }
    [[nodiscard]] const ErrorLog& log() const { return log_; }
    [[nodiscard]] bool has(const std::string& key) const { return members_->count(key) != 0; }

    /// Null unless the property has this picojson type.
    template <class Type>
    [[nodiscard]] const Type* find(const std::string& key) const {
        const auto member = members_->find(key);
        return member != members_->end() && member->second.is<Type>() ? &member->second.get<Type>() : nullptr;
    }
    [[nodiscard]] std::optional<JsonObject> object(const std::string& key) const;

    bool ReadStringProperty(std::string& out, const std::string& key, Need need = Need::kOptional) const;
    bool ReadNumberProperty(double& out, const std::string& key, Need need = Need::kOptional) const;
    /// After a failure `out` holds the elements before the first of another type.
    bool ReadNumberArrayProperty(std::vector<double>& out, const std::string& key) const;
    bool ReadStringArrayProperty(std::vector<std::string>& out, const std::string& key) const;

    /// An optional number, through `truncateToInt`.
    void readInt(int& out, const std::string& key) const;
    /// A count, offset or length. False when it is required and absent, or is negative or beyond 32 bits.
    [[nodiscard]] bool readSize(uint32_t& out, const std::string& key, Need need = Need::kOptional) const;

private:
    template <class Type>
    bool read(Type& out, const std::string& key, Need need, const char* typeName) const;
    template <class Type>
    bool readArray(std::vector<Type>& out, const std::string& key) const;

    const picojson::object* members_;
    ErrorLog log_;
};

/// Saturates, since processors disagree on what a plain cast makes of a number out of range.
[[nodiscard]] int truncateToInt(double number);

/// With six significant digits, for messages.
[[nodiscard]] std::string formatNumber(double number);

}  // namespace gltf10
