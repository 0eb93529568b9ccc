#pragma once

// The host passes these as plain numbers, so a value may name none of the enumerators.

/// What a line is made of.
enum class QJLineMode : int {
    kPixel = 0,  ///< A GL line, whose width is in pixels.
    kStrip = 1,  ///< A flat band, whose width is in map units.
    kTube = 2,   ///< Its diameter is in map units.
};

/// How a line is painted. The types up to `kLongDashAndFineDots` number the dash textures.
enum class QJLineType : int {
    kSolid = 0,
    kDots = 1,
    kLongDashAndDot = 2,
    kLongAndShortDash = 3,
    kDashes = 4,
    kLongDashAndTwoDots = 5,
    kLongDashAndFineDots = 6,
    kImage = 7,       ///< A picture, repeated along the line.
    kOuterColor = 8,  ///< A repeated picture between two coloured rims. As a strip, it keeps its width on screen.
};

enum class QJLineSmooth : int {
    kNone = 0,
    kBSpline = 1,
    kCatmullRom = 2,
    kBezier = 3,  ///< Rounds the corners and leaves the rest straight.
    kQuadraticBSpline = 4,
    kMixedSpline = 5,
};

enum class QJLineDepthMode : int { kTested = 0, kOnTop = 1 };

/// The part of a route that a line shows. The line programs know these numbers.
enum class QJTraceLineType : int {
    kWhole = 0,
    kFront = 1,  ///< From the anchor to the end.
    kBack = 2,   ///< From the start to the anchor.
};

[[nodiscard]] constexpr bool isDashPattern(QJLineType type) {
    return type >= QJLineType::kSolid && type <= QJLineType::kLongDashAndFineDots;
}
