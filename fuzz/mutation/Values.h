#pragma once

// Mutations of the leaves of a structured file.

#include <string>

#include "mutation/Dice.h"

/// A number near `value`, or one at the edge of some type's range. It may be infinite or NaN.
[[nodiscard]] double mutatedNumber(double value, Dice& dice);
/// The shortest usual form that reads back as `value`.
[[nodiscard]] std::string textOf(double value);

/// One of libFuzzer's own mutations, which draw on the dictionary and on the comparisons that it has seen.
void mutateBytes(std::string& bytes);
/// Mostly changes one of the numbers in a list or a WKT text, or the payload of a data URI.
void mutateText(std::string& text, Dice& dice);
