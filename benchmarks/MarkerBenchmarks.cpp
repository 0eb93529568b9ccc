// What it costs a host to add many image markers, and to remove them one by one.

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Ratios.h"
#include "features/markers/QJPointImageLayer.h"
#include "render/QJRender.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

constexpr int kFewMarkers = 1000;
constexpr int kManyMarkers = 10000;
constexpr double kGrowthLimit = 15;
constexpr int kPictureSize = 8;
// Also the side of the floor, so 10000 markers fill 100 rows of 100 and stay on the slab.
constexpr int kMarkersPerRow = 100;

// Taking the oldest first is the best case for a search from the front of a list, but the worst
// for closing the gap in an array. A random order meets some of both costs.
enum class Removal { kOldestFirst, kAtRandom };

std::unique_ptr<QJSceneNode> emptyFloor() {
    MapBuilder map;
    map.floor(1).extent(1, rectangle(0, 0, kMarkersPerRow, kMarkersPerRow));
    return loadScene(map);
}

std::vector<QJNode*> addMarkers(QJPointImageLayer& layer, int count) {
    // Four bytes for each pixel, so 4 * 8 * 8 = 256 bytes, which all markers are given alike.
    static const std::array<unsigned char, 4 * kPictureSize * kPictureSize> pixels{};
    std::vector<QJNode*> markers;
    for (int i = 0; i < count; ++i) {
        // Marker 250 has quotient 2 and remainder 50, so it goes to (50, 2).
        const std::div_t cell = std::div(i, kMarkersPerRow);
        markers.push_back(layer.getChild(layer.addPointImageNodeByMapCoord("pin", pixels.data(), kPictureSize,
                                                                           kPictureSize, Vec2d(cell.rem, cell.quot))));
    }
    return markers;
}

void addAndRemoveMarkers(benchmark::State& state, Removal removal) {
    HeadlessView view(emptyFloor());
    QJPointImageLayer& layer = *view.getSceneNode()->getLayerGroupNodeByDataID(1)->createPointImageLayer();
    // The fixed seed makes runs repeatable. The generator lives outside the loop, so each
    // iteration still goes on to another shuffle.
    std::mt19937 random(1);
    for (auto _ : state) {
        std::vector<QJNode*> markers = addMarkers(layer, static_cast<int>(state.range(0)));
        // `back()` needs at least one marker, which both arguments provide.
        if (!markers.back()) state.SkipWithError("no marker was added");
        // The shuffle is timed as well, but it grows only linearly with the markers.
        if (removal == Removal::kAtRandom) std::shuffle(markers.begin(), markers.end(), random);
        for (QJNode* marker : markers) layer.deleteNode(marker);
        QJReleaseViewRender(&view);
    }
}

void fewAndManyMarkers(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(kFewMarkers)->Arg(kManyMarkers)->Unit(benchmark::kMillisecond);
}

// `name` has to match the second argument of `BENCHMARK_CAPTURE`: "atRandom" gives
// "addAndRemoveMarkers/atRandom/10000" over "addAndRemoveMarkers/atRandom/1000".
RatioTarget growthTarget(const std::string& order, const std::string& name) {
    const std::string prefix = "addAndRemoveMarkers/" + name + "/";
    return {"adding image markers and removing them " + order + ", 10x the markers",
            prefix + std::to_string(kManyMarkers), prefix + std::to_string(kFewMarkers), kGrowthLimit};
}

BENCHMARK_CAPTURE(addAndRemoveMarkers, oldestFirst, Removal::kOldestFirst)->Apply(fewAndManyMarkers);
BENCHMARK_CAPTURE(addAndRemoveMarkers, atRandom, Removal::kAtRandom)->Apply(fewAndManyMarkers);

const RatioTarget kOrderedGrowth = growthTarget("oldest first", "oldestFirst");
const RatioTarget kRandomGrowth = growthTarget("at random", "atRandom");

}  // namespace
