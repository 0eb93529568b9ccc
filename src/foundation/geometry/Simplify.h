#pragma once

// Thinning of open polylines: first the points that repeat their predecessor go, then those where the line does not
// turn. The first point always stays; the last one goes if it is a repeat. Angles are degrees.

#include <vector>

#include "foundation/Math.h"

/// A repeat lies within 0.001 of its predecessor in the input, so a run of close points collapses however long it is.
void simplifyCoords(std::vector<Vec3f>& points);
void simplifyCoords(std::vector<Vec3d>& points);
/// The same for repeats nearer than `minDistance` and turns of less than `angle`.
void simplifyCoords(std::vector<Vec2d>& points, float minDistance, float angle);

/// Resizes `marks` to the points, and sets to 1 those of the points that the fixed thresholds drop. Clears none.
void simplifyCoordsMarks(const std::vector<Vec2d>& points, std::vector<char>& marks);

/// Appends the indices of the points that stay, measuring distance and turn from the last point kept. Appends nothing
/// for fewer than three points.
void calcSimplifyIndices(const std::vector<Vec2d>& points, float minDistance, float angle, std::vector<int>& indices);
