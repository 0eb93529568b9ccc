#pragma once

// Triangulation of the map's outlines. Only x and y take part.

#include <vector>

#include "foundation/Math.h"

/// Cleans `ring` in place (`delReduplicatePoint`, `makeVerticesCCW`) and replaces `indices` with counter-clockwise
/// triangles over what is left. Broken outlines give fewer triangles; more than 65,536 points, or an x or y that is not
/// finite, give none. Always returns 1.
int TriangulateProcessEarclip(std::vector<Vec3f>& ring, std::vector<unsigned short>& indices);

/// The same with `holeCount` holes, cleaned likewise. The indices count the outline's points and then each hole's.
int TriangulateProcessWithHolesEarclip(std::vector<Vec3f>& outer, std::vector<Vec3f>* holes, int holeCount,
                                       std::vector<unsigned short>& indices);

/// Reverses a ring that runs clockwise, y pointing up.
void makeVerticesCCW(std::vector<Vec3f>& ring);
/// Reverses a ring that runs counter-clockwise.
void makeVerticesCW(std::vector<Vec3f>& ring);

/// Removes every point that equals an earlier one in x, y and z, neighbour or not.
void delReduplicatePoint(std::vector<Vec3f>& ring);

[[nodiscard]] bool isExsit(const std::vector<Vec3f>& ring, const Vec3f& point);
