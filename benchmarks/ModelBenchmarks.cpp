// What it costs to place one glTF model many times.

#include <benchmark/benchmark.h>

#include "EngineMeter.h"
#include "Ratios.h"
#include "features/models/QJExternalModelLayer.h"
#include "scene/resources/QJResourceLoader.h"
#include "support/MapBuilder.h"
#include "support/ModelFolder.h"
#include "support/ShownMap.h"

namespace {

constexpr int kPlacements = 100;

struct MapWithModels : MapBuilder {
    explicit MapWithModels(int64_t count) {
        floor(1).extent(1000, rectangle(0, 0, 100, 100));
        // Model IDs start at 1, and the models stand on the diagonal of the slab: the hundredth
        // has ID 100 and stands at (99, 99).
        for (int i = 0; i < count; ++i) floor(1).externalModel(i + 1, Vec2d(i, i));
    }
};

// Gives the layer's own list and not a copy, so the map has to outlive the result.
const std::vector<QJNode*>& modelsOf(const ShownMap& shown) {
    return firstChild<QJExternalModelLayer>(shown.floor())->getChildren();
}

void bindModels(benchmark::State& state) {
    ModelFolder folder;
    QJResourceLoader::instance()->setThemePath("/usr/share/assimp/models/glTF2/2CylinderEngine-glTF-Binary/");
    QJTheme* theme = folder.themeOf("2CylinderEngine.glb");
    const ShownMap shown(MapWithModels(state.range(0)));
    for (auto _ : state) {
        for (QJNode* model : modelsOf(shown)) model->setTheme(theme);
        // Empties the models again, so that each iteration fills them from nothing. This is part
        // of the measured time.
        for (QJNode* model : modelsOf(shown)) static_cast<QJNodeGroup*>(model)->deleteAll();
    }
}

void modelFrame(benchmark::State& state) {
    ModelFolder folder;
    QJTheme* const themes[] = {folder.write("old.gltf", ModelFolder::kStrip10),
                               folder.write("new.gltf", ModelFolder::kStrip20)};
    const ShownMap shown{MapWithModels(kPlacements)};
    // Even placements get the first theme and odd ones the second, so the frame holds 50 of each,
    // in turn.
    for (int i = 0; i < kPlacements; ++i) modelsOf(shown)[i]->setTheme(themes[i % 2]);
    // Keeps the work of the first frame out of the counts.
    shown.view().render();
    for (auto _ : state) {
        // Called on the spot, so that the meter is gone before the counters are written: adding an
        // entry to `state.counters` allocates.
        const Vec2d counted = [&] {
            EngineMeter meter;
            shown.view().render();
            return Vec2d(meter.allocations, meter.glCalls);
        }();
        state.counters["allocations"] = counted[0];
        state.counters["glCallsPerModel"] = counted[1] / kPlacements;
    }
}

BENCHMARK(bindModels)->Arg(1)->Arg(kPlacements)->Unit(benchmark::kMillisecond);
// Each iteration overwrites the counters, so the last of the ten frames is the one reported.
BENCHMARK(modelFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

// A limit of 2 can hold only if the placements share most of the loading; if each did all of it,
// the ratio would be near 100.
const RatioTarget kSharing("loading a model for 100 placements against one", "bindModels/100", "bindModels/1", 2);
const CounterTarget kModelFrame("allocations in a frame of 100 models", "modelFrame", "allocations", 0);

}  // namespace
