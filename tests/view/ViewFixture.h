#pragma once

#include <limits>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "scene/layers/QJLayerGroupNode.h"
#include "support/GLTestContext.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"
#include "view/QJView20.h"

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr ProjectionMode kBothProjections[] = {ProjectionMode::kPerspective, ProjectionMode::kOrthographic};

/// A view, and a map for it: five floors, 4 apart, each a slab of 40 by 30 with twelve rooms of 6 by 6.
class ViewFixture : public testing::Test {
protected:
    static constexpr float kWidth = 1000;
    static constexpr float kHeight = 500;
    static constexpr int kSurfaceWidth = 500;
    static constexpr int kSurfaceHeight = 250;
    static constexpr float kRoomHeight = 3;

    ViewFixture() {
        for (int id = 1; id <= 5; ++id) {
            FloorBuilder& floor = map.floor(id).height(4.0f * static_cast<float>(id - 1));
            floor.extent(100, rectangle(0, 0, 40, 30));
            for (int room = 0; room < 12; ++room) {
                const Vec2d corner(2 + 10 * (room % 4), 2 + 10 * (room / 4));
                floor.room(room, rectangle(corner.x(), corner.y(), corner.x() + 6, corner.y() + 6));
            }
        }
        replaceView();
    }

    void replaceView() {
        view.reset();
        view = QJCreateView(QJViewType::kGLES20, &context);
        view->setupGL();
    }

    void installMap() {
        auto scene = loadScene(map);
        scene->initRender();
        view->setSceneNode(std::move(scene));
    }

    /// Sets the viewport, loads the map and draws the first frame.
    void open() {
        view->setViewPort(0, 0, kWidth, kHeight);
        installMap();
        view->render();
    }

    Frame frame() {
        view->render();
        return context.read();
    }

    /// Where the last frame showed a point, given relative to the map's origin.
    Vec2f onScreen(const Vec2d& point, float z = 0, int floorId = 1) const {
        Vec2f screenPoint;
        EXPECT_TRUE(view->calcPointCoord(map.at(point), z, floorId, screenPoint));
        return screenPoint;
    }

    /// The centre of the view, relative to the map's origin.
    Vec2d centre() const {
        Vec2d mapPoint;
        view->getCenterMapCoord(mapPoint);
        return mapPoint - map.at(0, 0);
    }

    QJLayerGroupNode* floor(int id) const { return view->getSceneNode()->getLayerGroupNodeByDataID(id); }

    QJNodeGroup* layer(int floorId, QJNodeType type) const {
        for (QJNode* child : floor(floorId)->getChildren()) {
            if (child->getType() == type) return static_cast<QJNodeGroup*>(child);
        }
        return nullptr;
    }

    GLTestContext context{kSurfaceWidth, kSurfaceHeight};
    MapBuilder map{kPackedDataVersion, kFarOrigin};
    std::unique_ptr<QJView20> view;
};
