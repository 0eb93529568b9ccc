/*
 * Checks generated rings corner by corner, and Gaussian weights by their sum and by values worked
 * out by hand.
 */
#include <numeric>

#include "GeometrySamples.h"
#include "foundation/Gaussian.h"
#include "foundation/geometry/Shapes.h"

using testing::ElementsAre;
using testing::Pointwise;

TEST(Shapes, ReplaceTheRingCounterClockwise) {
    // Starts with seven points to show that old contents are replaced, not added to.
    std::vector<Vec2d> ring(7);
    generateCircle(2, 4, {10, 10}, ring);
    EXPECT_THAT(ring, Pointwise(SamePlace(), std::vector<Vec2d>{{12, 10}, {10, 12}, {8, 10}, {10, 8}}));
    generateSquare(4, 2, {1, 0}, ring);
    EXPECT_THAT(ring, ElementsAre(Vec2d(3, 1), Vec2d(-1, 1), Vec2d(-1, -1), Vec2d(3, -1)));
    generateCircle(2, 0, {10, 10}, ring);
    EXPECT_TRUE(ring.empty());
}

TEST(Shapes, TurnAboutXBeforeZAndThenMove) {
    const Vec3d rotation(kPi / 2, 0, kPi / 2);
    std::vector<Vec3d> ring;
    generateSquare(4, 2, {10, 0, 0}, rotation, ring);
    // The corner (2, 1, 0) turns about x to (2, 0, 1), about z to (0, 2, 1), then moves to (10, 2,
    // 1). Turning about z first would give (9, 0, 2).
    EXPECT_THAT(ring.at(0), IsAt(Vec3d(10, 2, 1)));
    generateCircle(3, 4, {10, 0, 0}, rotation, ring);
    EXPECT_THAT(ring.at(1), IsAt(Vec3d(10, 0, 3)));
}

TEST(Gaussian, KernelAddsUpToOne) {
    std::vector<std::vector<double>> kernel;
    for (const int radius : {0, 1, 5}) {
        generate2DCircleGaussianArray(radius, kernel);
        ASSERT_EQ(kernel.size(), 2u * radius + 1);
        double sum = 0;
        for (const std::vector<double>& row : kernel) sum = std::accumulate(row.begin(), row.end(), sum);
        EXPECT_NEAR(sum, 1, 1e-12);
    }
    // The loop leaves the kernel of radius 5. Its corner is at squared distance 50, and 50 / (2 *
    // 2.5 * 2.5) = 4, so the spread is half the radius.
    EXPECT_NEAR(kernel[10][0] / kernel[5][5], std::exp(-4), 1e-12);
    EXPECT_NEAR(gaussianFunc3(3, 1, 1, 2), std::exp(-0.5) / (8 * kPi), 1e-12);
}

TEST(Gaussian, BlurStaysWithinTheGrid) {
    std::vector<std::vector<double>> grid{{0, 0, 0}, {0}};
    gaussBlurWAP(2, 5, 3, grid);
    EXPECT_THAT(grid, ElementsAre(ElementsAre(1, 1, 0), ElementsAre(1)));
}
