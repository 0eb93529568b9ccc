#pragma once

// The separated lists of map and theme files.
//
// Items are appended to `out`, and converted as the C library does: what is no number gives 0. Stored files rely on two
// oddities: a trailing separator adds an empty item, and an empty item ends the splitting, the rest being one item.

#include <string>
#include <vector>

#include "foundation/Math.h"

/// `strtod` with a point as the decimal separator, whichever locale the Java VM has taken from its user.
[[nodiscard]] double leadingNumber(const std::string& text);

void convertStringToIntVector(const std::string& text, std::vector<int>& out);
void convertStringToIntVector(const std::string& text, std::vector<int>& out, const char* separator);
void convertStringToLongVector(const std::string& text, std::vector<long>& out);
void convertStringToFloatVector(const std::string& text, std::vector<float>& out);
void convertStringToDoubleVector(const std::string& text, std::vector<double>& out);
void convertStringToStringVector(const std::string& text, std::vector<std::string>& out);

// The parsers below ignore surplus items, and leave their output unchanged when there are too few.

/// "r,g,b" in 0..255 to 0..1; alpha keeps its value.
void convertStringToVecColor(const std::string& text, Vec4f& color);
/// "r,g,b,a" in 0..255 to 0..1.
void convertStringToVec4Color(const std::string& text, Vec4f& color);
void convertStringToVec3f(const std::string& text, Vec3f& vector);
void convertStringToVec4f(const std::string& text, Vec4f& vector);
