/*
 * Converts coordinates by closed formulas that keep no state, so the shared instance carries no
 * data and every conversion is static. The full path runs from BD-09 through GCJ-02 and WGS-84 to
 * Mercator metres, and each step expects the output of the one before. The GCJ-02 step subtracts
 * offsets that are first computed in metres and then turned into degrees by the ellipsoid's local
 * radii.
 */
#include "database/transform/QJGPSTransformer.h"

#include <cmath>

#include "foundation/Math.h"

namespace {

// BD-09 shifts GCJ-02, after rippling it in polar coordinates.
constexpr double kBd09LonShift = 0.0065;
constexpr double kBd09LatShift = 0.006;
constexpr double kBd09RadiusRipple = 2e-5;
constexpr double kBd09AngleRipple = 3e-6;
constexpr double kBd09Frequency = 52.35987755982988;

// The box in which GCJ-02 applies, and the centre of its polynomials.
constexpr double kWestLon = 72.004;
constexpr double kEastLon = 137.8347;
constexpr double kSouthLat = 0.8293;
constexpr double kNorthLat = 55.8271;
constexpr double kCentreLon = 105;
constexpr double kCentreLat = 35;

// The Krasovsky 1940 ellipsoid.
constexpr double kSemiMajorAxis = 6378245;
constexpr double kEccentricitySquared = 0.006693421622965943;
// Equals kSemiMajorAxis * (1 - kEccentricitySquared), so it has to change together with those two.
constexpr double kMeridianRadiusAtEquator = 6335552.717000426;

constexpr double kMercatorHalfWidth = 20037508.34;

double waves(double amplitude1, double angle1, double amplitude2, double angle2) {
    return (amplitude1 * std::sin(angle1) + amplitude2 * std::sin(angle2)) * 2 / 3;
}

double shortWaves(double x) {
    return waves(20, 6 * kPi * x, 20, 2 * kPi * x);
}

double mediumWaves(double t) {
    return waves(20, kPi * t, 40, kPi * t / 3);
}

// The slower wave has twice the amplitude of the faster one: 160 gives waves of 160 and 320 before
// the common factor of 2/3.
double longWaves(double t, double amplitude) {
    return waves(amplitude, kPi * t / 12, 2 * amplitude, kPi * t / 30);
}

}  // namespace

QJGPSTransformer* QJGPSTransformer::instance() {
    static QJGPSTransformer transformer;
    return &transformer;
}

void QJGPSTransformer::BD09ToGCJ02(double lat, double lon, double& outLat, double& outLon) {
    const double x = lon - kBd09LonShift;
    const double y = lat - kBd09LatShift;
    // The ripples are evaluated at the shifted point and subtracted from its radius and angle,
    // which undoes the forward ripple approximately.
    const double radius = std::sqrt(x * x + y * y) - kBd09RadiusRipple * std::sin(y * kBd09Frequency);
    const double angle = std::atan2(y, x) - kBd09AngleRipple * std::cos(x * kBd09Frequency);
    outLon = radius * std::cos(angle);
    outLat = radius * std::sin(angle);
}

void QJGPSTransformer::GCJ02ToWGS84(double lat, double lon, double& outLat, double& outLon) {
    double dLat = 0;
    double dLon = 0;
    // Outside the box both offsets stay 0 and the point passes through unchanged.
    if (!outOfChina(lat, lon)) delat(lat, lon, dLat, dLon);
    outLat = lat - dLat;
    outLon = lon - dLon;
}

void QJGPSTransformer::WGS84ToMercator(double lat, double lon, double& outY, double& outX) {
    outX = lon * kMercatorHalfWidth / 180;
    // The logarithm is in radians, so it is divided by one degree in radians and then scaled like
    // the longitude. Latitude 0 gives log(tan 45°) = 0, and the result grows without bound towards
    // the poles.
    outY = std::log(std::tan((90 + lat) * kPi / 360)) / toRadians(1) * kMercatorHalfWidth / 180;
}

void QJGPSTransformer::BD09ToMercator(double lat, double lon, double& outY, double& outX) {
    // The by-value parameters serve as both input and output, so each call overwrites them for the
    // next one.
    BD09ToGCJ02(lat, lon, lat, lon);
    GCJ02ToWGS84(lat, lon, lat, lon);
    WGS84ToMercator(lat, lon, outY, outX);
}

double QJGPSTransformer::transformLat(double x, double y) {
    // The root takes the absolute value because x is negative west of the centre. At the centre
    // itself all waves vanish and the result is -100 metres.
    const double polynomial = -100 + 2 * x + 3 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::abs(x));
    return polynomial + shortWaves(x) + mediumWaves(y) + longWaves(y, 160);
}

double QJGPSTransformer::transformLon(double x, double y) {
    const double polynomial = 300 + x + 2 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::abs(x));
    // The medium and long waves follow x here, while the latitude offset takes them from y. At the
    // centre the result is 300 metres.
    return polynomial + shortWaves(x) + mediumWaves(x) + longWaves(x, 150);
}

void QJGPSTransformer::delat(double lat, double lon, double& dLat, double& dLon) {
    const double radians = lat / 180 * kPi;
    const double sine = std::sin(radians);
    const double m = 1 - kEccentricitySquared * sine * sine;
    // The radius of curvature along the meridian, which grows with latitude as m shrinks.
    const double meridianRadius = kMeridianRadiusAtEquator / (m * std::sqrt(m));
    // The radius of the circle of latitude, which shrinks towards the poles, so the same metres
    // make more degrees of longitude there.
    const double parallelRadius = kSemiMajorAxis / std::sqrt(m) * std::cos(radians);
    // Metres divided by the radius give radians, and 180 / pi makes them degrees. At 35 north, 105
    // east, -100 metres become about -0.0009 degrees.
    dLat = transformLat(lon - kCentreLon, lat - kCentreLat) * 180 / (meridianRadius * kPi);
    dLon = transformLon(lon - kCentreLon, lat - kCentreLat) * 180 / (parallelRadius * kPi);
}

bool QJGPSTransformer::outOfChina(double lat, double lon) {
    // Points exactly on an edge count as inside.
    return lon < kWestLon || lon > kEastLon || lat < kSouthLat || lat > kNorthLat;
}

void QJBD09ToMercator(double lat, double lon, double& outY, double& outX) {
    QJGPSTransformer::BD09ToMercator(lat, lon, outY, outX);
}

void QJWGS84ToMercator(double lat, double lon, double& outY, double& outX) {
    QJGPSTransformer::WGS84ToMercator(lat, lon, outY, outX);
}
