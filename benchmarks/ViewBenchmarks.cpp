// What a floor of many rooms costs to load, draw, pick and clear.

#include <map>
#include <memory>
#include <string>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "EngineMeter.h"
#include "Ratios.h"
#include "database/loaders/QJDataLoader.h"
#include "egl/OffscreenContext.h"
#include "scene/QJNodeCreator.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "support/MapBuilder.h"
#include "support/TempFolder.h"
#include "view/QJView20.h"

namespace {

constexpr int kFewRooms = 2000;
constexpr int kManyRooms = 20000;
constexpr double kGrowthLimit = 15;
/// Small, so that filling pixels does not hide the engine's share.
constexpr int kSurfaceSize = 128;

/// A map file with a slab and rooms, and nothing else that is drawn.
std::string mapWithRooms(int count) {
    // Both are static: a map is built and written once for each count, and the folder has to last
    // as long as the paths into it.
    static const TempFolder folder;
    static std::map<int, std::string> paths;
    if (!paths.count(count)) {
        MapBuilder map;
        FloorBuilder& floor = map.floor(1).roomGrid(count);
        floor.geo.clear_labellayer();
        floor.biz.clear_labellayer();
        floor.navi.Clear();
        paths[count] = folder.write(std::to_string(count) + ".map", map.bytes());
    }
    return paths[count];
}

std::unique_ptr<QJSceneNode> loadDrawableScene(const std::string& path) {
    auto scene = QJCreateNodeAs<QJSceneNode>(QJLoadData(path.c_str()));
    scene->initRender();
    return scene;
}

// Keeps a map on show in an offscreen view. The context is declared before the view, which is
// created with a pointer to it, and so it is also destroyed after the view.
class RoomView {
public:
    explicit RoomView(int64_t roomCount) : path_(mapWithRooms(static_cast<int>(roomCount))) {
        view_->setupGL();
        view_->setViewPort(0, 0, kSurfaceSize, kSurfaceSize);
        load();
    }

    // Includes the first frame, so a caller that times this also times what is put off until
    // drawing.
    void load() {
        view_->setSceneNode(loadDrawableScene(path_));
        drawFrame();
    }

    void drawFrame() {
        view_->render();
        // Waits until GL has carried out the frame; without it, work could slip out of the timing
        // or into the next iteration.
        glFinish();
    }

    QJView20* operator->() const { return view_.get(); }

private:
    std::string path_;
    std::unique_ptr<OffscreenContext> context_ = OffscreenContext::create(kSurfaceSize, kSurfaceSize);
    std::unique_ptr<QJView20> view_ = QJCreateView(QJViewType::kGLES20, context_.get());
};

void loadAndDraw(benchmark::State& state) {
    RoomView view(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Removed while the clock stands still, so that `load` is not charged for clearing the
        // scene before it.
        view->deleteSceneNode();
        state.ResumeTiming();
        view.load();
    }
}

void movedFrame(benchmark::State& state) {
    RoomView view(state.range(0));
    for (auto _ : state) {
        // A small turn in each iteration, so that no frame repeats the camera of the one before.
        view->rotate(0.01f);
        view.drawFrame();
    }
}

void pickRoom(benchmark::State& state) {
    RoomView view(state.range(0));
    for (auto _ : state) {
        // Goes through the middle of the surface, at (64, 64). Making the intersector is part of
        // the measured time.
        const auto ray = view->createQJLineSegmentIntersector(Vec2f(kSurfaceSize, kSurfaceSize) / 2, kPickEverything);
        view->getSceneNode()->apply(ray.get());
        // A ray that misses might be done early and would not stand for a real pick.
        if (ray->getIntersections().empty()) state.SkipWithError("the ray hit nothing");
    }
}

void clearMap(benchmark::State& state) {
    RoomView view(state.range(0));
    for (auto _ : state) {
        view->deleteSceneNode();
        state.PauseTiming();
        // Gives the next iteration something to clear, off the clock.
        view.load();
        state.ResumeTiming();
    }
}

/// Compares two maps, so that what a frame or a map costs whatever its rooms drops out.
void roomCost(benchmark::State& state) {
    RoomView view(kFewRooms);
    // Without culling, rooms outside the view are drawn too, so the calls can be divided by the
    // number of rooms.
    view->enbaledFrustumCull(false);
    // The order decides what is counted. Writing the map file and deleting the previous scene come
    // before the meter starts; bytes freed later would be taken off the new scene's growth. Calls
    // and allocations are set back to zero after the first frame, so they cover the second one
    // alone, while the heap growth runs on from the loading.
    const auto measure = [&](int roomCount) {
        const std::string path = mapWithRooms(roomCount);
        view->deleteSceneNode();
        EngineMeter meter;
        view->setSceneNode(loadDrawableScene(path));
        view.drawFrame();
        meter.glCalls = meter.allocations = 0;
        view.drawFrame();
        return Vec3d(meter.glCalls, meter.heapGrowth, meter.allocations);
    };
    for (auto _ : state) {
        const Vec3d few = measure(kFewRooms);
        const Vec3d many = measure(kManyRooms);
        // If 2000 rooms took 34100 GL calls and 20000 took 340100, this would give 306000 / 18000
        // = 17 for each room, and the 100 calls that both share would drop out.
        const Vec3d perRoom = (many - few) / (kManyRooms - kFewRooms);
        state.counters["glCalls"] = perRoom[0];
        state.counters["heapBytes"] = perRoom[1];
        // The plain count for the larger map, because a few allocations divided by 18000 would
        // hardly show.
        state.counters["stillAllocations"] = many[2];
    }
}

void fewAndManyRooms(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(kFewRooms)->Arg(kManyRooms)->Unit(benchmark::kMillisecond);
}

// For "movedFrame" this compares "movedFrame/20000" with "movedFrame/2000", so `name` has to be
// the name of the benchmark function.
RatioTarget growthTarget(const std::string& title, const std::string& name) {
    return {title + ", 10x the rooms", name + "/" + std::to_string(kManyRooms), name + "/" + std::to_string(kFewRooms),
            kGrowthLimit};
}

BENCHMARK(loadAndDraw)->Apply(fewAndManyRooms)->Iterations(5);
BENCHMARK(movedFrame)->Apply(fewAndManyRooms);
BENCHMARK(pickRoom)->Apply(fewAndManyRooms);
// The library picks its own number of iterations by the timed part alone. Clearing is only a part
// of each round here, so a fixed five keeps the untimed reloads in bounds.
BENCHMARK(clearMap)->Apply(fewAndManyRooms)->Iterations(5);
BENCHMARK(roomCost)->Iterations(1)->Unit(benchmark::kMillisecond);

const RatioTarget kLoadGrowth = growthTarget("loading a map and its first frame", "loadAndDraw");
const RatioTarget kFrameGrowth = growthTarget("a frame after a camera move", "movedFrame");
const RatioTarget kPickGrowth = growthTarget("a pick", "pickRoom");
const RatioTarget kClearGrowth = growthTarget("clearing the map", "clearMap");
const CounterTarget kRoomCalls("GL calls for each room in a frame", "roomCost", "glCalls", 17);
const CounterTarget kRoomHeap("heap bytes for each room", "roomCost", "heapBytes", 4096);
const CounterTarget kStillFrame("allocations in a still frame", "roomCost", "stillAllocations", 0);

}  // namespace
