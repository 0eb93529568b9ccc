#pragma once

#include <string>

/// Declares a speed target, as a static object beside its benchmarks: the time of the benchmark named `measured`,
/// divided by that of `baseline`, is at most `limit`. The run ends with a table of all targets.
///
///     const RatioTarget kGrowth("ring cleaning, 10x the points", "cleanRing/10000", "cleanRing/1000", 15);
struct RatioTarget {
    RatioTarget(std::string title, std::string measured, std::string baseline, double limit);
};

/// Declares a target on a figure that the benchmark named `measured` reports in `state.counters[counter]`.
struct CounterTarget {
    CounterTarget(std::string title, std::string measured, std::string counter, double limit);
};
