#pragma once

#include <vector>

#include "features/lines/LineStyle.h"
#include "foundation/Math.h"

struct LineSmoothing {
    QJLineSmooth type = QJLineSmooth::kBezier;
    /// Samples for each segment or corner; 0 for the usual number. The mixed spline takes it as the weight of its
    /// Catmull-Rom share instead.
    unsigned interpolationCount = 0;
    /// How far from a corner its Bezier arc starts and ends, in scene units.
    float cornerDistance = kSceneUnitsPerMapUnit;
};

struct SmoothedLine {
    /// None for an unknown kind of smoothing.
    std::vector<Vec3f> points;
    /// How many of the original points neither repeat their predecessor nor lie on a straight run.
    size_t simplifiedCount = 0;
};

/// Gives at most `maxPoints` points. A long line gets fewer samples, or none; it is cut only if its corners alone are
/// too many.
[[nodiscard]] SmoothedLine smoothPolyline(const std::vector<Vec3f>& points, const LineSmoothing& smoothing,
                                          size_t maxPoints);
