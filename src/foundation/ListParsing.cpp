/*
 * Splits lists at a separator and converts each item, appending to the caller's vector without
 * clearing it. Colours and fixed-size vectors pass through a temporary list of floats first, so
 * that the target changes only when there are enough items. Conversion reads the number at the
 * start of an item, and an item without one counts as 0.
 */
#include "foundation/ListParsing.h"

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kComma = ",";
constexpr float kFullColorComponent = 255;

/// Each item is copied out, so that its conversion cannot read on into the separator.
template <class Value, class Convert>
void appendItems(std::string_view text, std::string_view separator, std::vector<Value>& out, Convert convert) {
    if (text.empty()) return;
    // The loop takes the items that have a separator behind them. It has to stop at position 0,
    // where an empty separator is found without ever advancing; the whole text is then one item. A
    // separator at the front stops it as well, so "1,,2" gives 1 and then ",2" as a single item,
    // read as 0.
    for (size_t end = text.find(separator); end != 0 && end != std::string_view::npos; end = text.find(separator)) {
        out.push_back(convert(std::string(text.substr(0, end))));
        text.remove_prefix(end + separator.size());
    }
    // Runs even when nothing is left, so "1,2," read as integers gives 1, 2 and 0.
    out.push_back(convert(std::string(text)));
}

/// As `atol`, but defined for numbers out of range.
template <class Integer>
Integer toInteger(const std::string& item) {
    constexpr int kDecimal = 10;
    return static_cast<Integer>(std::strtol(item.c_str(), nullptr, kDecimal));
}

template <class Real>
Real toReal(const std::string& item) {
    return static_cast<Real>(leadingNumber(item));
}

void readComponents(const std::string& text, size_t count, float divisor, float* components) {
    std::vector<float> items;
    convertStringToFloatVector(text, items);
    // Too few items leave the components as they were, and surplus items are ignored.
    if (items.size() < count) return;
    // With the divisor 255, "255,0,51" becomes 1, 0 and 0.2.
    for (size_t i = 0; i < count; ++i) components[i] = items[i] / divisor;
}

}  // namespace

double leadingNumber(const std::string& text) {
    // Created once and kept, since the conversion may run for each item of a long list.
    static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // `strtod` takes its decimal point from the locale, and under some locales "1.5" would read as
    // 1. `uselocale` switches the calling thread only, and the previous locale must be restored
    // before returning.
    const locale_t previous = uselocale(kPlainLocale);
    const double number = std::strtod(text.c_str(), nullptr);
    uselocale(previous);
    return number;
}

void convertStringToIntVector(const std::string& text, std::vector<int>& out) {
    convertStringToIntVector(text, out, kComma);
}

void convertStringToIntVector(const std::string& text, std::vector<int>& out, const char* separator) {
    // A null separator counts as an empty one, which makes the whole text one item.
    appendItems(text, separator ? separator : "", out, toInteger<int>);
}

void convertStringToLongVector(const std::string& text, std::vector<long>& out) {
    appendItems(text, kComma, out, toInteger<long>);
}

void convertStringToFloatVector(const std::string& text, std::vector<float>& out) {
    appendItems(text, kComma, out, toReal<float>);
}

void convertStringToDoubleVector(const std::string& text, std::vector<double>& out) {
    appendItems(text, kComma, out, toReal<double>);
}

void convertStringToStringVector(const std::string& text, std::vector<std::string>& out) {
    appendItems(text, kComma, out, [](std::string item) { return item; });
}

void convertStringToVecColor(const std::string& text, Vec4f& color) {
    // Only three components are read, so the alpha of `color` keeps its value, even if the text
    // has a fourth number.
    readComponents(text, Vec3f::num_components, kFullColorComponent, color.ptr());
}

void convertStringToVec4Color(const std::string& text, Vec4f& color) {
    readComponents(text, Vec4f::num_components, kFullColorComponent, color.ptr());
}

void convertStringToVec3f(const std::string& text, Vec3f& vector) {
    readComponents(text, Vec3f::num_components, 1, vector.ptr());
}

void convertStringToVec4f(const std::string& text, Vec4f& vector) {
    readComponents(text, Vec4f::num_components, 1, vector.ptr());
}
