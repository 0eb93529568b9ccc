#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "ViewFixture.h"
#include "features/areas/QJModelNode.h"
#include "features/lines/QJLineLayer.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"
#include "view/theme/QJThemeAdaptor.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// Also counts what a leak checker overlooks because some process-wide list still points to it.
int64_t heapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

/// glibc counts the blocks in its per-thread caches as in use, so its figures are exact only without those caches.
constexpr char kNoThreadCaches[] = "glibc.malloc.tcache_count=0";

bool heapCountsAreExact() {
#ifdef __SANITIZE_ADDRESS__
    return true;
#else
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables != nullptr && std::strstr(tunables, kNoThreadCaches) != nullptr;
#endif
}

constexpr char kTheme[] = R"({
    "poiimagetheme": [{"id": "1", "imagename": "icon.png", "height": "20"}],
    "floorpoiimageapply": [{"floorid": "0", "typeapply": [{"type": "0", "normalid": "1"}]}]})";

class LifetimeTest : public ViewFixture {
protected:
    LifetimeTest() {
        map.floor(1).label(20, {10, 10}, "Hall");
        map.floor(1).facility(21, {30, 20});
        host.pictures[folder.path("icon.png")] = {16, 16};
        host.pictures["compass"] = {32, 32};
    }

    /// A view's whole life, with something in each of the caches that the views share.
    void createDrawAndRelease(void* contextKey) {
        QJThemeAdaptor theme;
        view = QJCreateView(QJViewType::kGLES20, contextKey);
        view->setupGL();
        view->setViewPort(0, 0, kWidth, kHeight);
        installMap();
        EXPECT_TRUE(theme.initTheme(themePath.c_str(), nullptr));
        theme.adapt(view.get());
        view->createCompass("compass", "compass");

        QJSceneNode& scene = *view->getSceneNode();
        findRoom(scene, "1-2")->setMasked(true);
        findRoom(scene, "1-3")->setHighlight(true);
        QJLineLayer& lines = *scene.getOrCreateLineLayer();
        lines.addLineNodeBySceneCoords({{0, 0, 0}, {9000, 9000, 0}});
        view->render();
        EXPECT_EQ(host.count(FakeHost::kText, "Hall"), 1);
        EXPECT_EQ(host.count(FakeHost::kImage, folder.path("icon.png")), 1);

        // Leaves a renderer that waits for a frame that never comes.
        lines.deleteAll();
        view.reset();
        host.calls.clear();
        // The driver holds on to a frame until it has drawn it.
        glFinish();
    }

    FakeHost host;
    TempFolder folder;
    const std::string themePath = folder.write("a.theme", kTheme);
};

TEST_F(LifetimeTest, TwoHundredViewsLeaveNoMemoryAndNoGLObject) {
    if (!heapCountsAreExact()) GTEST_SKIP() << "run with GLIBC_TUNABLES=" << kNoThreadCaches << ", as ctest does";
    constexpr int kViewCount = 200;
    constexpr int kWarmUpCount = 20;
    constexpr int kSmallestAllocation = 16;
    std::array<char, kWarmUpCount + kViewCount> contextKeys{};

    for (int i = 0; i < kWarmUpCount; ++i) createDrawAndRelease(&contextKeys[i]);
    const int64_t before = heapBytesInUse();
    for (int i = 0; i < kViewCount; ++i) createDrawAndRelease(&contextKeys[kWarmUpCount + i]);

    EXPECT_EQ(GLTestContext::liveObjectCount(), 0);
    EXPECT_LT(heapBytesInUse() - before, kViewCount * kSmallestAllocation);
}

}  // namespace
