/*
 * Translates between zoom levels and ruler ratios through a table with one ratio for each whole
 * level. One direction splits a level into a step and a share and interpolates, and the other
 * searches for the step that holds a ratio and inverts that. The ratios must strictly descend, or
 * the search and its division fail.
 */
#include "view/QJZoomLevelTable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// clang-format off
constexpr std::array<float, QJZoomLevelTable::kLastLevel> kRatios = {
    295829344.0f,  147914672.0f, 73957336.0f,    36978668.0f,     18489334.0f,
    9244667.0f,    4622333.5f,   2311166.75f,    1155583.375f,    577791.6875f,
    288895.84375f, 144447.9375f, 72223.9609375f, 36111.98046875f, 18056.0f,
    9028.0f,       4514.0f,      2257.0f,        1128.0f,         564.0f,
    282.0f,        141.0f,       70.0f,          35.0f,           17.0f,
    8.0f,          4.0f,         2.0f,           1.0f,            0.01f,
};
// clang-format on

/// What the way from a ratio to a scale and back may add, relatively. A whole level must survive it.
constexpr double kRoundingError = 1e-12;

double ratioOfWholeLevel(int level) {
    return kRatios[level - QJZoomLevelTable::kFirstLevel];
}

}  // namespace

QJZoomLevelTable::Step QJZoomLevelTable::stepOf(double level) {
    const double inside = level > kFirstLevel ? std::min<double>(level, kLastLevel) : kFirstLevel;
    // The last level becomes step 29 with share 1, which keeps `whole + 1` inside the table.
    const int whole = std::min(static_cast<int>(inside), kLastLevel - 1);
    return {ratioOfWholeLevel(whole), ratioOfWholeLevel(whole + 1), inside - whole};
}

double QJZoomLevelTable::ratioOf(double level) {
    const Step step = stepOf(level);
    return (1 - step.share) * step.fromRatio + step.share * step.toRatio;
}

double QJZoomLevelTable::levelOf(double ratio) {
    for (int level = kFirstLevel; level < kLastLevel; ++level) {
        const double from = ratioOfWholeLevel(level);
        const double to = ratioOfWholeLevel(level + 1);
        if (std::abs(ratio - from) <= from * kRoundingError) return level;
        // Ratio 3 lies between 4 at level 27 and 2 at level 28, giving 27 + 1 / 2 = 27.5.
        if (ratio < from && ratio > to * (1 + kRoundingError)) return level + (from - ratio) / (from - to);
    }
    return kNoLevel;
}
