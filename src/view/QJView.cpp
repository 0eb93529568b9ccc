#include "view/QJView.h"

#include <utility>

#include "features/overlays/QJBackgroundNode.h"
#include "render/QJRender.h"
#include "render/QJViewResources.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"

namespace {

/// The first viewport of the view that most recently got one. All views size their overlays against it.
QJViewport referenceViewport;

}  // namespace

QJView::QJView() : culler_(std::make_unique<QJDefaultViewFrustumCuller>()) {}

QJView::~QJView() {
    deleteNodes();
    QJViewGLTextureCache::instance()->clear(this);
}

void QJView::deleteNodes() {
    background_.reset();
    scene_.reset();
    overlayGroup_.reset();
    QJReleaseViewRender(this);
}

void QJView::setViewPort(float x, float y, float width, float height) {
    if (!isFinite(Vec4f(x, y, width, height)) || width <= 0 || height <= 0) return;

    const bool isFirst = !viewport_.isSet();
    viewport_ = {x, y, width, height};
    setupProjectionMatrix();
    if (isFirst) {
        referenceViewport = viewport_;
        if (scene_) startScene();
        if (background_) background_->constructVertices();
    } else {
        dirty_ = true;
    }
    rescaleOverlays(referenceViewport);
}

void QJView::setSceneNode(std::unique_ptr<QJSceneNode> scene) {
    deleteSceneNode();
    if (!scene) return;

    scene_ = std::move(scene);
    scene_->setView(this);
    listDefaultFloors();
    startScene();
}

// Runs again at the first viewport if the scene came before it, and then gives what the other order would have given:
// default floors are stacked before the fit scale is known, floors that the host chose after.
void QJView::startScene() {
    if (floors_.chosenByHost) {
        initMatrixParameters();
        stackAndShowFloors();
    } else {
        stackAndShowFloors();
        initMatrixParameters();
    }
    dirty_ = true;
}

void QJView::deleteSceneNode() {
    if (!scene_) return;
    scene_.reset();
    QJReleaseViewRender(this);
}

std::unique_ptr<QJSceneNode> QJView::removeSceneNode() {
    return std::move(scene_);
}

void QJView::setCameraChangedCB(CameraChangedCallback callback, void* userData) {
    cameraCallback_ = callback;
    cameraCallbackData_ = userData;
}

void QJView::updateSceneNodeMatrix() {
    showDisplayedFloors();
    pushSceneMatrix(matrices_.model * getProjectionMatrix());
}

void QJView::pushSceneMatrix(const Matrixf& sceneMatrix) {
    matrices_.scene = sceneMatrix;
    if (cullingEnabled_) buildFrustum1();
    if (scene_) scene_->updateRenderMatrix(matrices_.scene);
    if (overlayGroup_) overlayGroup_->updateRenderMatrix(matrices_.scene);
}

QJLayerGroupNode* QJView::findFloor(int groupId) const {
    return scene_ ? scene_->getLayerGroupNodeByDataID(groupId) : nullptr;
}

QJLayerGroupNode* QJView::focusFloor() const {
    return floors_.status.empty() ? nullptr : findFloor(getFocusGroupID());
}
