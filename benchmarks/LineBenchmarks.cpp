// What lines cost in a frame in which nothing has changed.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "EngineMeter.h"
#include "Ratios.h"
#include "egl/OffscreenContext.h"
#include "features/lines/QJLineLayer.h"
#include "features/lines/QJTraceLineNode.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"
#include "view/QJView20.h"

namespace {

constexpr int kSurfaceSize = 128;
constexpr int kCorners = 50;

std::unique_ptr<QJSceneNode> drawableSlab() {
    MapBuilder map;
    map.floor(1).extent(1, rectangle(0, 0, kCorners, kCorners));
    auto scene = loadScene(map);
    scene->initRender();
    return scene;
}

void addRoute(QJLineLayer& layer, QJLineMode mode, QJLineType type) {
    std::vector<Vec3f> zigzag;
    // `i % 2 * 3` alternates between 0 and 3, so the corners are (0, 0), (1, 3), (2, 0) and so on
    // up to (49, 3), all within the slab of 50 by 50.
    for (int i = 0; i < kCorners; ++i) zigzag.emplace_back(i, i % 2 * 3, 0);
    auto& route = dynamic_cast<QJTraceLineNode&>(*layer.getChild(layer.addTraceLineNodeByMapCoords(1, zigzag)));
    for (QJLineNode* half : {route.getFrontLineNode(), route.getBackLineNode()}) {
        half->setLineMode(mode);
        half->setLineType(type);
        // One pixel of four bytes. Each half gets a block of its own, so that no two share a
        // buffer.
        half->setImageData(static_cast<unsigned char*>(std::calloc(1, 4)), 1, 1, {1, 1, 1, 1});
    }
}

/// Building a mesh and uploading one both allocate. The frame of the zoom shows that the meter sees it.
void stillLines(benchmark::State& state) {
    const auto context = OffscreenContext::create(kSurfaceSize, kSurfaceSize);
    const auto view = QJCreateView(QJViewType::kGLES20, context.get());
    view->setupGL();
    view->setViewPort(0, 0, kSurfaceSize, kSurfaceSize);
    view->setSceneNode(drawableSlab());
    // Three modes by three types make nine routes, so one frame covers each pairing.
    for (const QJLineMode mode : {QJLineMode::kPixel, QJLineMode::kStrip, QJLineMode::kTube}) {
        for (const QJLineType type : {QJLineType::kDashes, QJLineType::kImage, QJLineType::kOuterColor}) {
            addRoute(*view->getSceneNode()->getOrCreateLineLayer(), mode, type);
        }
    }
    // Gets the work of a first frame done before anything is counted.
    view->render();

    // The meter lives only inside the lambda, so it sees the frame and not the writing of the
    // counters, which may allocate as well.
    const auto allocationsOfAFrame = [&] {
        EngineMeter meter;
        view->render();
        return static_cast<double>(meter.allocations);
    };
    for (auto _ : state) {
        // The order matters: the first frame after the zoom takes up the change, so the second one
        // has nothing new to deal with.
        view->zoom(2);
        state.counters["zoomAllocations"] = allocationsOfAFrame();
        state.counters["stillAllocations"] = allocationsOfAFrame();
    }
}

// Once is enough, since the result is a count and not a time.
BENCHMARK(stillLines)->Iterations(1)->Unit(benchmark::kMillisecond);

// With a limit of 0, a single allocation misses the target.
const CounterTarget kStillLines("allocations for line meshes in a still frame", "stillLines", "stillAllocations", 0);

}  // namespace
