/*
 * Times the removal of repeated points from a ring and the turning of it counter-clockwise, for
 * rings of two sizes.
 */
#include <benchmark/benchmark.h>

#include "Ratios.h"
#include "foundation/triangulation/Triangulate.h"

namespace {

void cleanRing(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<Vec3f> closedRing;
    // Runs up to and including `count`, where `i % count` is 0 again, so the last point repeats
    // the first exactly.
    for (int i = 0; i <= count; ++i) {
        const double clockwise = -2 * kPi * (i % count) / count;
        closedRing.emplace_back(Vec3d(std::cos(clockwise), std::sin(clockwise), 0) * 50000);
    }

    std::vector<Vec3f> ring;
    for ([[maybe_unused]] auto iteration : state) {
        // Both calls below change the ring in place, so each iteration needs a fresh copy.
        ring = closedRing;
        delReduplicatePoint(ring);
        makeVerticesCCW(ring);
        benchmark::DoNotOptimize(ring.data());
    }
}
BENCHMARK(cleanRing)->Arg(1000)->Arg(10000);

const RatioTarget kRingGrowth("ring cleaning, 10x the points", "cleanRing/10000", "cleanRing/1000", 15);

}  // namespace
