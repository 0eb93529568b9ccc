#pragma once

// Two more triangulators that the library offers; the engine itself uses those of Triangulate.h. Only x and y take
// part, y pointing up. Both fail for more than 65,536 points.

#include <vector>

#include "foundation/Math.h"

/// Plain ear clipping of a simple ring, in cubic time at worst. Appends counter-clockwise triangles. False for fewer
/// than three points, or when no ear is left to cut; the triangles found until then stay.
bool TriangulateProcess(const std::vector<Vec3f>& ring, std::vector<unsigned short>& indices);

/// Monotone partition of a counter-clockwise outline with holes. Makes the holes clockwise, removes from all rings the
/// points that repeat an earlier one, and replaces `indices` with triangles in either winding over what is left. False,
/// with `indices` untouched, when there are none. Bad input is reported on standard output, and may still give true.
bool TriangulateProcessWithHoles(std::vector<Vec3f>& outer, std::vector<Vec3f>* holes, int holeCount,
                                 std::vector<unsigned short>& indices);

/// Positive for a counter-clockwise ring.
[[nodiscard]] float Area(const std::vector<Vec3f>& ring);

/// Whether p lies in or on the counter-clockwise triangle abc.
[[nodiscard]] bool InsideTriangle(float ax, float ay, float bx, float by, float cx, float cy, float px, float py);

/// Whether entries `u`, `v` and `w` are an ear of the polygon whose `count` `corners` are positions in `ring`.
[[nodiscard]] bool Snip(const std::vector<Vec3f>& ring, int u, int v, int w, int count, const int* corners);

/// Removes the points at these positions, which may come in any order.
void removePoints(std::vector<Vec3f>& ring, const std::vector<unsigned int>& positions);
