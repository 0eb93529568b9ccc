#pragma once

#include <vector>

/// The bell curve with a peak of 1.
[[nodiscard]] double gaussianFunc(double x, double mean, double sigma);

/// Three names for the normal density in the plane, with the same mean and deviation on both axes.
[[nodiscard]] double gaussianFunc1(double x, double y, double mean, double sigma);
[[nodiscard]] double gaussianFunc2(double x, double y, double mean, double sigma);
[[nodiscard]] double gaussianFunc3(double x, double y, double mean, double sigma);

/// Replaces `kernel` with 2 * radius + 1 rows of as many weights, which add up to 1; the deviation is half the radius.
/// Radius 0 gives the single weight 1, a negative radius no rows.
void generate2DCircleGaussianArray(int radius, std::vector<std::vector<double>>& kernel);

/// Writes the blur of a picture of ones, which is 1 whatever the radius, into the first `height` rows and `width`
/// columns of `grid`, as far as it has them.
void gaussBlurWAP(int width, int height, int radius, std::vector<std::vector<double>>& grid);
