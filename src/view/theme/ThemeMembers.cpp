/*
 * Converts the string members of a JSON object into typed values. Each reader fetches its member
 * as text and returns before touching the output if there is none; integers then pass through
 * saturate and coordinate pairs through parsePairs.
 */
#include "view/theme/ThemeMembers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "foundation/Files.h"
#include "foundation/ListParsing.h"

namespace {

constexpr int kDecimal = 10;

// NaN is sorted out first because clamp would pass it on and its conversion to int is undefined.
// Otherwise 1e12 gives INT_MAX and -2.9 gives -2.
int saturate(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

template <class Pair>
void parsePairs(JsonValue member, std::vector<Pair>& pairs) {
    const auto text = member.string();
    if (!text) return;
    std::vector<double> numbers;
    convertStringToDoubleVector(*text, numbers);
    pairs.clear();
    // Comparing i + 1 with the size, not i with size - 1, keeps the unsigned arithmetic from
    // wrapping on an empty list. The numbers 1, 2, 3 give the single pair (1, 2).
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) pairs.push_back(Vec2d(numbers[i], numbers[i + 1]));
}

}  // namespace

void ThemeMembers::readId(int& id) const {
    if (const auto text = object_["id"].string()) id = saturate(leadingNumber(*text));
}

void ThemeMembers::readInteger(const char* name, int& value) const {
    if (const auto text = object_[name].string()) {
        // strtol itself stops at the limits of long, and saturate then narrows to int.
        value = saturate(static_cast<double>(std::strtol(text->c_str(), nullptr, kDecimal)));
    }
}

bool ThemeMembers::readReal(const char* name, float& value) const {
    const auto text = object_[name].string();
    if (!text) return false;
    const auto real = static_cast<float>(leadingNumber(*text));
    // Tested after narrowing, so 1e300, finite as a double, is refused too.
    if (!std::isfinite(real)) return false;
    value = real;
    return true;
}

bool ThemeMembers::readNegatedReal(const char* name, float& value) const {
    // A failed read returns before the negation, which would otherwise flip the sign of the
    // caller's default.
    if (!readReal(name, value)) return false;
    value = -value;
    return true;
}

bool ThemeMembers::readColor(const char* name, Vec4f& color) const {
    const auto text = object_[name].string();
    if (!text || text->empty()) return false;
    convertStringToVecColor(*text, color);
    return true;
}

void ThemeMembers::readVector(const char* name, Vec3f& vector) const {
    if (const auto text = object_[name].string()) convertStringToVec3f(*text, vector);
}

void ThemeMembers::readFileName(const char* name, std::string& fileName) const {
    const auto text = object_[name].string();
    if (text && !hasParentComponent(*text)) fileName = *text;
}

void ThemeMembers::readList(const char* name, std::vector<long>& list) const {
    const auto text = object_[name].string();
    if (!text) return;
    list.clear();
    convertStringToLongVector(*text, list);
}

void ThemeMembers::readList(const char* name, std::vector<std::string>& list) const {
    const auto text = object_[name].string();
    if (!text) return;
    list.clear();
    convertStringToStringVector(*text, list);
}

void ThemeMembers::readPairs(const char* name, std::vector<Vec2d>& pairs) const {
    parsePairs(object_[name], pairs);
}

void ThemeMembers::readPairs(const char* name, std::vector<Vec2f>& pairs) const {
    parsePairs(object_[name], pairs);
}
