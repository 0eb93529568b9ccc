#include "jni/shared/Polylines.h"

#include "foundation/geometry/Curves.h"

std::vector<Vec3d> readPolyline(const JavaList& coords) {
    std::vector<Vec3d> points;
    for (const Vec2d& point : readMapPoints(coords)) points.emplace_back(point, 0.0);
    return points;
}

std::vector<double> headingsOf(const JavaList& coords) {
    const std::vector<Vec3d> points = readPolyline(coords);
    std::vector<double> headings;
    if (points.empty() || !calcVerticesAngles(points, headings)) return {};
    return headings;
}
