#pragma once

// Rings come out counter-clockwise and open, replacing `out`. A `rotation` is radians about x, then y, then z.

#include <vector>

#include "foundation/Math.h"

/// `count` points, the first towards +x.
void generateCircle(float radius, unsigned int count, const Vec2d& centre, std::vector<Vec2d>& out);
void generateCircle(float radius, unsigned int count, const Vec3d& centre, const Vec3d& rotation,
                    std::vector<Vec3d>& out);

/// Four corners, the first towards +x and +y.
void generateSquare(double width, double height, const Vec2d& centre, std::vector<Vec2d>& out);
void generateSquare(float width, float height, const Vec3d& centre, const Vec3d& rotation, std::vector<Vec3d>& out);
