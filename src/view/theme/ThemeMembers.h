#pragma once

#include <string>
#include <vector>

#include "foundation/Json.h"
#include "foundation/Math.h"

/// Reads the members of one object of a theme file, where numbers and lists too are written as JSON strings.
///
/// A member that is missing or no string leaves the output as it is; the readers that return a flag then give false.
/// Text that is no number reads as 0.
class ThemeMembers {
public:
    explicit ThemeMembers(JsonValue object) : object_(object) {}

    /// "id": a real number, truncated and saturated.
    void readId(int& id) const;
    /// The leading integer of the text, saturated.
    void readInteger(const char* name, int& value) const;
    /// An infinite or NaN value counts as missing.
    bool readReal(const char* name, float& value) const;
    bool readNegatedReal(const char* name, float& value) const;
    /// "r,g,b" in 0..255; alpha stays. An empty text counts as missing.
    bool readColor(const char* name, Vec4f& color) const;
    void readVector(const char* name, Vec3f& vector) const;
    /// A name with a ".." component, which would leave the theme's folder, counts as missing.
    void readFileName(const char* name, std::string& fileName) const;

    void readList(const char* name, std::vector<long>& list) const;
    void readList(const char* name, std::vector<std::string>& list) const;
    /// An unpaired last number is dropped.
    void readPairs(const char* name, std::vector<Vec2d>& pairs) const;
    void readPairs(const char* name, std::vector<Vec2f>& pairs) const;

private:
    JsonValue object_;
};
