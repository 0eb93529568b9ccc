// What it costs to decide which labels and facilities of a floor show.

#include <benchmark/benchmark.h>

#include "Ratios.h"
#include "features/labels/QJLabelLayer.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

/// In screen points for each row and column of rooms. With the first, labels do not meet; with the second, most do.
constexpr float kRoomy = 160;
constexpr float kCrowded = 16;

int countShown(const QJLabelLayer& layer) {
    const auto& labels = layer.getChildren();
    return static_cast<int>(std::count_if(labels.begin(), labels.end(), [](const QJNode* label) {
        return label->isPickable() && !static_cast<const QJLabelNode*>(label)->isCovered();
    }));
}

/// The screen grows with the map, so that the share of labels that find a place stays the same.
void coverPass(benchmark::State& state, float pitch) {
    const FakeHost host;
    MapBuilder map;
    map.floor(1).roomGrid(static_cast<int>(state.range(0))).navi.Clear();
    HeadlessView view(loadScene(map));
    QJLayerGroupNode& floor = *view.getSceneNode()->getLayerGroupNode(0);
    for (QJNode* child : floor.getLabelLayer()->getChildren()) {
        auto& label = static_cast<QJLabelNode&>(*child);
        label.setFontSize(12);
        label.updatePointRange();
    }

    const float side = pitch * std::sqrt(static_cast<float>(state.range(0)));
    view.setViewPort(0, 0, side, side);
    view.resetViewAngle();
    view.setIncline(static_cast<float>(kPi / 2));
    view.render();

    for ([[maybe_unused]] auto iteration : state) floor.updateNodesCoverStatus();
    state.counters["shown"] = countShown(*floor.getLabelLayer());
}
BENCHMARK_CAPTURE(coverPass, roomy, kRoomy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(coverPass, crowded, kCrowded)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const RatioTarget kRoomyGrowth("cover pass, 10x the labels, all shown", "coverPass/roomy/10000", "coverPass/roomy/1000",
                               15);
const RatioTarget kCrowdedGrowth("cover pass, 10x the labels, most covered", "coverPass/crowded/10000",
                                 "coverPass/crowded/1000", 15);

}  // namespace
