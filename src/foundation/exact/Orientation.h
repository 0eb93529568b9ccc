#pragma once

// The orientation of three points, each given as {x, y}: about twice their triangle's area, positive when they run
// counter-clockwise (y up) and 0 when they are collinear. Barring overflow and underflow, all but `orient2dfast` get
// the sign exactly right.

/// Costs little more than `orient2dfast`, unless the points are nearly collinear.
[[nodiscard]] double orient2d(const double* pa, const double* pb, const double* pc);

[[nodiscard]] double orient2dfast(const double* pa, const double* pb, const double* pc);
/// Exact throughout, from products of the coordinates.
[[nodiscard]] double orient2dexact(const double* pa, const double* pb, const double* pc);
/// Exact throughout, from products of the coordinates' differences.
[[nodiscard]] double orient2dslow(const double* pa, const double* pb, const double* pc);

/// Refines in stages until the sign is certain. `detsum` is the sum of the magnitudes of the determinant's two terms.
[[nodiscard]] double orient2dadapt(const double* pa, const double* pb, const double* pc, double detsum);
