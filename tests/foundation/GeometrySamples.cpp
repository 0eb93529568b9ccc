/*
 * Makes random rings from one engine, so every draw shifts the shapes that follow, and measures
 * areas through GEOS or cross products.
 */
#include "GeometrySamples.h"

#include <iomanip>
#include <sstream>

#include <geos/geom/Geometry.h>
#include <geos/io/WKTReader.h>

namespace {

std::vector<Vec3f> lifted(const std::vector<Vec2d>& ring) {
    std::vector<Vec3f> points;
    for (const Vec2d& point : ring) points.emplace_back(Vec3d(point, 0));
    return points;
}

}  // namespace

std::vector<Vec2d> Samples::star(const Vec2d& centre, double radius, int corners) {
    std::vector<Vec2d> ring;
    for (int i = 0; i < corners; ++i) {
        // Neighbouring angles differ by 0.6 to 1.4 steps, so they keep rising. Even with three
        // corners the widest gap is 1.4 * 120 = 168 degrees, under a half turn, which keeps the
        // centre inside.
        const double angle = 2 * kPi * (i + real(0, 0.4)) / corners;
        ring.push_back(centre + Vec2d(std::cos(angle), std::sin(angle)) * radius * real(0.5, 1));
    }
    return ring;
}

Rings Samples::polygon(int corners, int holeCount) {
    Rings rings{lifted(star({0, 0}, 1000, corners))};
    for (int i = 0; i < holeCount; ++i) {
        // Centres lie 210 apart on a 3 by 3 grid, so holes of radius 100 cannot touch. They reach
        // 297 + 100 = 397 from the middle, while an outline of 12 corners stays beyond 500 *
        // cos(21°), about 467.
        std::vector<Vec3f>& hole =
            rings.emplace_back(lifted(star(Vec2d(i % 3 - 1, i / 3 - 1) * 210, 100, integer(3, 8))));
        if (integer(0, 1) == 1) std::reverse(hole.begin(), hole.end());
    }
    return rings;
}

Rings Samples::junk(int maxCorners, int gridSize) {
    Rings rings(integer(1, 4));
    for (std::vector<Vec3f>& ring : rings) {
        ring.resize(integer(0, maxCorners));
        for (Vec3f& point : ring) point = Vec3d(integer(0, gridSize), integer(0, gridSize), integer(0, 1));
    }
    return rings;
}

std::unique_ptr<geos::geom::Geometry> geosShape(const char* type, const std::vector<Vec2d>& points, bool closed) {
    std::ostringstream text;
    text << std::setprecision(17) << type << (closed ? " ((" : " (");
    // A closed ring must end on its first point: with three points, i = 3 wraps round to point 0.
    for (size_t i = 0; i < points.size() + (closed ? 1 : 0); ++i) {
        text << (i > 0 ? "," : "") << points[i % points.size()].x() << " " << points[i % points.size()].y();
    }
    text << (closed ? "))" : ")");
    return geos::io::WKTReader().read(text.str());
}

double areaOf(const Rings& rings) {
    double area = 0;
    for (const std::vector<Vec3f>& ring : rings) {
        std::vector<Vec2d> flat;
        for (const Vec3f& point : ring) flat.emplace_back(point.x(), point.y());
        // The address tells the outline from the holes. GEOS areas are positive in either winding,
        // so reversed holes are subtracted just the same.
        area += geosShape("POLYGON", flat, true)->getArea() * (&ring == &rings.front() ? 1 : -1);
    }
    return area;
}

std::vector<double> triangleAreas(const Rings& rings, const std::vector<unsigned short>& indices) {
    std::vector<Vec3d> points;
    // Indices run on through the rings: after an outline of 12 corners, index 12 is the first
    // corner of the first hole.
    for (const std::vector<Vec3f>& ring : rings) points.insert(points.end(), ring.begin(), ring.end());
    std::vector<double> areas;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3d& first = points.at(indices[i]);
        areas.push_back(((points.at(indices.at(i + 1)) - first) ^ (points.at(indices.at(i + 2)) - first)).z() / 2);
    }
    return areas;
}
