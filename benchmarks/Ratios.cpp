/*
 * Runs the registered benchmarks and then prints how the declared targets fared. Targets are
 * static objects, so their constructors fill the list before `main` gets to work; each entry holds
 * a function that works out its figure from the results. During the run the reporter keeps one
 * result for each benchmark, and `printTargets` hands these to the functions afterwards. A missed
 * target shows in the table but does not change the exit code.
 */
#include "Ratios.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using Run = benchmark::BenchmarkReporter::Run;
using Runs = std::map<std::string, Run>;

struct Target {
    std::string title;
    double limit;
    /// Gives nothing when a benchmark that the figure needs did not run.
    std::function<std::optional<double>(const Runs&)> figure;
};

std::vector<Target>& targets() {
    // Made on first use, because the targets in other files are constructed in no fixed order
    // among the files.
    static std::vector<Target> all;
    return all;
}

double secondsPerIteration(const Run& run) {
    // The time is a total over all iterations. Its unit drops out when two of these are divided.
    return run.real_accumulated_time / static_cast<double>(run.iterations);
}

/// Prints as usual, and keeps the fastest repetition of each benchmark.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            // Leaves out aggregates such as the mean, and failed runs, so that a failure gives no
            // figure at all.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const benchmark::BenchmarkName& name = run.run_name;
            Run& best =
                runs_.emplace(name.function_name + (name.args.empty() ? "" : "/" + name.args), run).first->second;
            if (secondsPerIteration(run) < secondsPerIteration(best)) best = run;
        }
    }

    [[nodiscard]] const Runs& runs() const { return runs_; }

private:
    Runs runs_;
};

void printTargets(const Runs& runs) {
    std::printf("\n%-72s %10s %10s\n", "Target", "measured", "at most");
    for (const Target& target : targets()) {
        if (const std::optional<double> figure = target.figure(runs)) {
            std::printf("%-72s %10.2f %10.2f  %s\n", target.title.c_str(), *figure, target.limit,
                        *figure <= target.limit ? "met" : "MISSED");
        }
    }
}

}  // namespace

RatioTarget::RatioTarget(std::string title, std::string measured, std::string baseline, double limit) {
    // Captures copies of the strings, since the function is called long after this constructor has
    // returned.
    targets().push_back({std::move(title), limit, [=](const Runs& runs) -> std::optional<double> {
                             if (!runs.count(measured) || !runs.count(baseline)) return std::nullopt;
                             return secondsPerIteration(runs.at(measured)) / secondsPerIteration(runs.at(baseline));
                         }});
}

CounterTarget::CounterTarget(std::string title, std::string measured, std::string counter, double limit) {
    targets().push_back({std::move(title), limit, [=](const Runs& runs) -> std::optional<double> {
                             if (!runs.count(measured)) return std::nullopt;
                             // `at` throws if the benchmark ran but did not set this counter.
                             return runs.at(measured).counters.at(counter).value;
                         }});
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTargets(reporter.runs());
    benchmark::Shutdown();
    return 0;
}
