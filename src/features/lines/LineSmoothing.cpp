/*
 * Smooths a polyline within a budget of points. smoothPolyline reduces a copy of the line to its
 * corners, shares maxPoints out among them to see how many samples each can have, and lets
 * sampleCurve compute the curve with the smaller of the wanted and the affordable number. If the
 * budget is too tight for a useful curve, the bare corners are the result.
 */
#include "features/lines/LineSmoothing.h"

#include "foundation/geometry/Curves.h"
#include "foundation/geometry/Simplify.h"

namespace {

using Points = std::vector<Vec3f>;

constexpr unsigned kDefaultSamples = 15;
/// With fewer, a curve is further from the line than the bare corners are.
constexpr unsigned kMinUsefulSamples = 2;
constexpr float kEvenWeight = 0.5f;

unsigned wantedSamples(const LineSmoothing& smoothing) {
    const bool isGiven = smoothing.interpolationCount > 0 && smoothing.type != QJLineSmooth::kMixedSpline;
    return isGiven ? smoothing.interpolationCount : kDefaultSamples;
}

/// The cubic splines sample each segment; the others sample each inner corner and add the two ends.
size_t affordableSamples(size_t cornerCount, QJLineSmooth type, size_t maxPoints) {
    // Also keeps the divisors below from becoming zero or wrapping around.
    if (cornerCount <= 2) return maxPoints;
    const bool samplesCorners = type == QJLineSmooth::kBezier || type == QJLineSmooth::kQuadraticBSpline;
    // With 5 corners and room for 100 points, a Bezier line gets (100 - 2) / 3 = 32 samples per
    // inner corner, and a Catmull-Rom spline 100 / 4 = 25 per segment.
    return samplesCorners ? (maxPoints - 2) / (cornerCount - 2) : maxPoints / (cornerCount - 1);
}

Points sampleCurve(const Points& corners, const LineSmoothing& smoothing, unsigned samples) {
    Points curve;
    switch (smoothing.type) {
        case QJLineSmooth::kNone:
            return corners;
        case QJLineSmooth::kBSpline:
            calcBSpline(corners, samples, curve);
            break;
        case QJLineSmooth::kCatmullRom:
            calcCatmullRomSpline(corners, samples, curve);
            break;
        case QJLineSmooth::kBezier:
            calcBezier(corners, samples, smoothing.cornerDistance, curve);
            break;
        case QJLineSmooth::kQuadraticBSpline:
            // It refuses a line without a corner, which needs no smoothing.
            if (!calBSpineTwice(corners, static_cast<int>(samples), curve)) return corners;
            break;
        case QJLineSmooth::kMixedSpline: {
            // The count is a weight here, with 0 standing for the even 0.5; the samples derive
            // from kDefaultSamples instead.
            const auto weight = static_cast<float>(smoothing.interpolationCount);
            calcCatmullRomBSplineMixSpline(corners, kEvenWeight, weight > 0 ? weight : kEvenWeight, samples, curve);
            break;
        }
    }
    return curve;
}

}  // namespace

SmoothedLine smoothPolyline(const Points& points, const LineSmoothing& smoothing, size_t maxPoints) {
    Points corners = points;
    simplifyCoords(corners);
    const size_t cornerCount = corners.size();
    if (smoothing.type < QJLineSmooth::kNone || smoothing.type > QJLineSmooth::kMixedSpline) return {{}, cornerCount};
    // An unsmoothed line that fits keeps its original points, even those on straight runs. One
    // that does not fit goes on with its corners alone.
    if (smoothing.type == QJLineSmooth::kNone && points.size() <= maxPoints) return {points, cornerCount};

    const size_t affordable = affordableSamples(cornerCount, smoothing.type, maxPoints);
    if (affordable < kMinUsefulSamples) {
        corners.resize(std::min(cornerCount, maxPoints));
        return {std::move(corners), cornerCount};
    }
    // Room for 40 points and 5 Bezier corners allow 38 / 3 = 12 samples, so the usual 15 drop to
    // 12.
    const auto samples = static_cast<unsigned>(std::min<size_t>(wantedSamples(smoothing), affordable));
    return {sampleCurve(corners, smoothing, samples), cornerCount};
}
