/*
 * Puts a built map into a real view on a test GL context and reads back what it draws. Tests give
 * points relative to the map's origin, which is added before the view projects them.
 */
#include "support/ShownMap.h"

#include <stdexcept>

#include "support/MapBuilder.h"

ShownMap::ShownMap(const MapBuilder& map, int width, int height)
    : context_(width, height), origin_(map.at(0, 0)), view_(QJCreateView(QJViewType::kGLES20, &context_)) {
    view_->setupGL();
    view_->setClearColor(kBlack);
    view_->setViewPort(0, 0, width, height);

    std::unique_ptr<QJSceneNode> root = loadScene(map);
    root->initRender();
    view_->setSceneNode(std::move(root));
    view_->setIncline(static_cast<float>(kPi / 2));
}

ShownMap::~ShownMap() {
    // The view goes while context_ is still alive, since members are destroyed only after this
    // body, and the count below then shows what it failed to release.
    view_.reset();
    EXPECT_EQ(GLTestContext::liveObjectCount(), 0) << "The view has left GL objects behind";
}

QJLayerGroupNode& ShownMap::floor(int gid) const {
    if (QJLayerGroupNode* found = scene().getLayerGroupNodeByDataID(gid)) return *found;
    throw std::out_of_range("no floor " + std::to_string(gid));
}

QJModelNode& ShownMap::room(const std::string& fid) const {
    if (QJModelNode* found = findRoom(scene(), fid)) return *found;
    throw std::out_of_range("no room " + fid);
}

Frame ShownMap::frame() {
    view_->render();
    return context_.read();
}

Vec2f ShownMap::screenPoint(const Vec2d& point, float height, int gid) const {
    Vec2f onScreen;
    EXPECT_TRUE(view_->calcPointCoord(origin_ + point, height, gid, onScreen));
    return onScreen;
}

Vec4f ShownMap::colorAt(const Vec2d& point, float height, int gid) {
    // The frame comes first because screenPoint() goes by the last one drawn.
    const Frame drawn = frame();
    return drawn.at(screenPoint(point, height, gid));
}
