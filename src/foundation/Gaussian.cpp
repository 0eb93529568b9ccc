/*
 * Evaluates bell curves and builds a square blur kernel from them. The kernel is the product of a
 * one-dimensional profile with itself, divided by its sum, so the constant factor of the normal
 * density is not needed there.
 */
#include "foundation/Gaussian.h"

#include <algorithm>

#include "foundation/Math.h"

double gaussianFunc(double x, double mean, double sigma) {
    const double deviations = (x - mean) / sigma;
    return std::exp(-0.5 * (deviations * deviations));
}

double gaussianFunc1(double x, double y, double mean, double sigma) {
    const Vec2d deviations = Vec2d(x - mean, y - mean) / sigma;
    // The divisor makes the density integrate to 1 over the plane, so its peak is 1 / (2 * pi *
    // sigma * sigma) rather than 1.
    return std::exp(-0.5 * deviations.length2()) / (sigma * 2 * kPi * sigma);
}

double gaussianFunc2(double x, double y, double mean, double sigma) {
    return gaussianFunc1(x, y, mean, sigma);
}

double gaussianFunc3(double x, double y, double mean, double sigma) {
    return gaussianFunc1(x, y, mean, sigma);
}

void generate2DCircleGaussianArray(int radius, std::vector<std::vector<double>>& kernel) {
    kernel.clear();
    if (radius < 0) return;
    // The general path would divide 0 by a deviation of 0 and fill the kernel with NaN.
    if (radius == 0) {
        kernel.push_back({1.0});
        return;
    }

    const double sigma = static_cast<float>(radius) * 0.5f;
    std::vector<double> profile(2 * static_cast<size_t>(radius) + 1);
    // The mean is the middle index. Radius 1 has the deviation 0.5 and the profile 0.135, 1,
    // 0.135; the products add up to about 1.61, which leaves about 0.62 for the centre weight.
    for (size_t i = 0; i < profile.size(); ++i) profile[i] = gaussianFunc(static_cast<double>(i), radius, sigma);

    double sum = 0;
    for (const double rowWeight : profile) {
        // Each row starts as a copy of the profile, which itself stays unscaled for the next row.
        for (double& weight : kernel.emplace_back(profile)) {
            weight *= rowWeight;
            sum += weight;
        }
    }
    for (std::vector<double>& row : kernel) {
        for (double& weight : row) weight /= sum;
    }
}

void gaussBlurWAP(int width, int height, int /*radius*/, std::vector<std::vector<double>>& grid) {
    // Negative sizes must be turned away before the conversions to `size_t`, which would make them
    // huge.
    if (width < 1 || height < 1) return;
    const size_t rowCount = std::min<size_t>(height, grid.size());
    for (size_t row = 0; row < rowCount; ++row) {
        std::fill_n(grid[row].begin(), std::min<size_t>(width, grid[row].size()), 1.0);
    }
}
