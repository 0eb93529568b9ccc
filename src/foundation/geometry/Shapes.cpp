/*
 * Builds circles and rectangles as rings that, for positive sizes, run counter-clockwise and do
 * not repeat their first point. The versions in space build the flat ring around the origin, then
 * turn and shift it. Each call replaces the whole output list.
 */
#include "foundation/geometry/Shapes.h"

namespace {

/// Lifts a ring around the origin into space.
std::vector<Vec3d> placed(const std::vector<Vec2d>& ring, const Vec3d& centre, const Vec3d& rotation) {
    const Vec3f angles = rotation;
    Matrixf turn;
    turn.makeRotate(angles.x(), kAxisX, angles.y(), kAxisY, angles.z(), kAxisZ);

    std::vector<Vec3d> points;
    points.reserve(ring.size());
    // The turn must come before the shift, or the ring would swing around the origin instead of
    // its own centre.
    for (const Vec2d& point : ring) points.push_back(Vec3d(point, 0) * turn + centre);
    return points;
}

}  // namespace

void generateCircle(float radius, unsigned int count, const Vec2d& centre, std::vector<Vec2d>& out) {
    // Filled apart from `out`, since `centre` may be one of its elements.
    std::vector<Vec2d> ring(count);
    for (unsigned int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(2 * kPi / count) * static_cast<float>(i);
        ring[i] = centre + Vec2d(std::cos(angle), std::sin(angle)) * radius;
    }
    out = std::move(ring);
}

void generateCircle(float radius, unsigned int count, const Vec3d& centre, const Vec3d& rotation,
                    std::vector<Vec3d>& out) {
    std::vector<Vec2d> ring;
    generateCircle(radius, count, Vec2d(), ring);
    out = placed(ring, centre, rotation);
}

void generateSquare(double width, double height, const Vec2d& centre, std::vector<Vec2d>& out) {
    const double x = width / 2;
    const double y = height / 2;
    // Width 4 and height 2 give offsets (2, 1), (-2, 1), (-2, -1) and (2, -1).
    out = {centre + Vec2d(x, y), centre + Vec2d(-x, y), centre + Vec2d(-x, -y), centre + Vec2d(x, -y)};
}

void generateSquare(float width, float height, const Vec3d& centre, const Vec3d& rotation, std::vector<Vec3d>& out) {
    std::vector<Vec2d> ring;
    generateSquare(width, height, Vec2d(), ring);
    out = placed(ring, centre, rotation);
}
