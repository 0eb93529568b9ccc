#pragma once

/// Converts between the geodetic systems BD-09, GCJ-02 and WGS-84, and to Web Mercator metres. Angles are degrees, and
/// the northward coordinate always comes first. An output may be the same variable as an input.
class QJGPSTransformer {
public:
    static QJGPSTransformer* instance();
    virtual ~QJGPSTransformer() = default;

    static void BD09ToGCJ02(double lat, double lon, double& outLat, double& outLon);
    /// Takes the offset at the shifted point and does not iterate, so it is good to a few metres.
    static void GCJ02ToWGS84(double lat, double lon, double& outLat, double& outLon);
    static void WGS84ToMercator(double lat, double lon, double& outY, double& outX);
    static void BD09ToMercator(double lat, double lon, double& outY, double& outX);

    /// The GCJ-02 offsets in metres, at `x` degrees east of 105 and `y` degrees north of 35.
    [[nodiscard]] static double transformLat(double x, double y);
    [[nodiscard]] static double transformLon(double x, double y);
    /// The GCJ-02 offsets in degrees.
    static void delat(double lat, double lon, double& dLat, double& dLon);
    /// Whether the point lies outside the box in which GCJ-02 differs from WGS-84.
    [[nodiscard]] static bool outOfChina(double lat, double lon);
};

void QJBD09ToMercator(double lat, double lon, double& outY, double& outX);
void QJWGS84ToMercator(double lat, double lon, double& outY, double& outX);
