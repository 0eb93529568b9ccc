/*
 * Turns built maps into node trees and looks rooms up in them, writing each map to a real file
 * first so that it passes through the ordinary loader.
 */
#include "support/MapScene.h"

#include "database/loaders/QJDataLoader.h"
#include "features/areas/QJModelNode.h"
#include "scene/picking/QJNodeFinders.h"
#include "support/MapBuilder.h"
#include "support/TempFolder.h"

std::unique_ptr<QJSceneNode> loadScene(const MapBuilder& map) {
    // Lives until the return value has been built, so the file is still there while the loader
    // reads it.
    const TempFolder folder;
    return QJCreateNodeAs<QJSceneNode>(QJLoadData(folder.write("built.map", map.bytes()).c_str()));
}

QJModelNode* findRoom(QJNode& root, const std::string& fid) {
    QJModelNodeFinderByFID finder(fid.c_str());
    root.apply(&finder);
    return finder.result.empty() ? nullptr : static_cast<QJModelNode*>(finder.result.front());
}

HeadlessView::HeadlessView(std::unique_ptr<QJSceneNode> scene) {
    setViewPort(0, 0, 800, 600);
    setSceneNode(std::move(scene));
    render();
}

void HeadlessView::render() {
    setupModelMatrix();
    updateSceneNodeMatrix();
    dirty_ = false;
}
