#pragma once

// A built map in a real view, for tests of what gets drawn:
//
//     MapBuilder map;
//     map.floor(1).extent(1, rectangle(0, 0, 40, 30));
//     map.floor(1).room(7, rectangle(5, 5, 15, 15));
//     ShownMap shown(map);
//     shown.room("1-7").setColor(kRed);
//     EXPECT_THAT(shown.colorAt({10, 10}, 3), IsColor(kRed));
//
// Run a test with QJ_FRAMES=<folder> to look at its frames.

#include <memory>
#include <string>

#include "support/GLTestContext.h"
#include "support/MapScene.h"
#include "view/QJView20.h"

/// One screen point is one pixel. The view starts in perspective, looks straight down and clears to black.
class ShownMap {
public:
    /// Draws nothing yet.
    explicit ShownMap(const MapBuilder& map, int width = GLTestContext::kWidth, int height = GLTestContext::kHeight);
    /// Fails the test if the view leaves a GL object behind.
    ~ShownMap();

    [[nodiscard]] GLTestContext& context() { return context_; }
    [[nodiscard]] QJView20& view() const { return *view_; }
    [[nodiscard]] QJSceneNode& scene() const { return *view_->getSceneNode(); }
    /// These two throw if there is no such node.
    [[nodiscard]] QJLayerGroupNode& floor(int gid = 1) const;
    [[nodiscard]] QJModelNode& room(const std::string& fid) const;

    /// Draws a frame.
    Frame frame();
    /// What has been drawn so far, for a test that draws over a frame.
    [[nodiscard]] Frame read() { return context_.read(); }
    /// Where the last frame showed a point, given like those of the builder, `height` map units above the floor.
    [[nodiscard]] Vec2f screenPoint(const Vec2d& point, float height = 0, int gid = 1) const;
    /// Draws a frame and reads the pixel at such a point.
    Vec4f colorAt(const Vec2d& point, float height = 0, int gid = 1);

private:
    GLTestContext context_;
    Vec2d origin_;
    std::unique_ptr<QJView20> view_;
};
