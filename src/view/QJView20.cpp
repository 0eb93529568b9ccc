#include "view/QJView20.h"

#include <cmath>

#include <GLES2/gl2.h>

#include "features/overlays/QJBackgroundNode.h"
#include "render/QJRender.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/resources/QJResourceLoader.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

/// Position, normal, colour and texture coordinate.
constexpr GLuint kCommonAttributeCount = 4;
constexpr char kMainPass = 0;
constexpr double kFullTurn = 360;

/// Whole turns are taken off below -360 degrees, but hosts get angles above 360 as they are.
double headingOf(float rotation) {
    const float singlePrecision = rotation * 180 / static_cast<float>(kPi);
    const double heading = -(std::isfinite(singlePrecision) ? singlePrecision : toDegrees(rotation));
    if (heading >= -kFullTurn) return heading;
    const double rest = std::fmod(heading, kFullTurn);
    return rest == 0 ? -kFullTurn : rest;
}

Matrixf projectionOf(const QJCameraInfo& info) {
    if (info.cameraType == ProjectionMode::kPerspective) {
        const auto& lens = static_cast<const QJPerspectiveCameraInfo&>(info);
        return Matrixf::perspective(lens.fov, lens.aspectRatio, lens.zNear, lens.zFar);
    }
    const auto& volume = static_cast<const QJOrthoCameraInfo&>(info);
    return Matrixf::ortho(volume.left, volume.right, volume.bottom, volume.top, volume.zNear, volume.zFar);
}

/// What every renderer expects to find, and leaves behind. The host may have drawn in the context since the last frame.
void setFrameState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
}

/// GL answers every call with nothing while no context is current.
bool isContextCurrent() {
    return glGetString(GL_VERSION) != nullptr;
}

}  // namespace

// The renderers give their programs back before the context's programs go with `shaderUse_`.
QJView20::~QJView20() {
    deleteNodes();
}

void QJView20::setContext(void* context) {
    if (shaderUse_ && context == getContext()) return;
    QJView::setContext(context);
    shaderUse_.emplace(context);
}

void QJView20::setupGL() {
    for (GLuint attribute = 0; attribute < kCommonAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);
    setFrameState();
}

void QJView20::render() {
    // Without a context, the renderers' first draw would keep program and buffer names of 0 as made, and draw with
    // them once there is one: an index buffer of 0 turns its offsets into addresses that the driver reads.
    if (!isContextCurrent()) return;
    QJReleaseViewRender(this);
    restoreThemeFolders();
    if (dirty_ && viewport_.isSet()) {
        setupModelMatrix();
        updateSceneNodeMatrix();
        const std::weak_ptr<void> lifetime = lifetime_;
        updateCameraInfo();
        if (lifetime.expired()) return;
        // Only now, so that a callback that moves the camera does not call itself in every frame.
        dirty_ = false;
    }
    draw();
}

// The loader is shared by all views, and forgets its folders when any of their themes is released.
void QJView20::restoreThemeFolders() const {
    const QJThemeAdaptor* theme = getThemeAdaptor();
    QJResourceLoader* loader = QJResourceLoader::instance();
    if (!theme || !loader->geThemePath().empty()) return;
    loader->setThemePath(theme->getThemePath().c_str());
    loader->setThemeImagePath(theme->getPOIImagePath().c_str());
}

void QJView20::draw() {
    setFrameState();
    const Vec4f& color = getClearColor();
    glClearColor(color.r(), color.g(), color.b(), color.a());
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!viewport_.isSet()) return;

    if (background_) background_->draw(kMainPass);
    if (QJSceneNode* scene = getSceneNode()) scene->draw(kMainPass);

    glDepthFunc(GL_ALWAYS);
    if (QJNodeGroup* overlays = getOverlayGroup()) overlays->draw(kMainPass);
    glDepthFunc(GL_LESS);
}

void QJView20::updateCameraInfo() {
    if (cameraCallback_) cameraCallback_(&calcCameraInfo(), cameraCallbackData_);
}

QJCameraInfo& QJView20::calcCameraInfo() {
    QJCameraInfo& info = describeProjection();
    info.aspectRatio = viewport_.width / viewport_.height;
    info.position = eyeMapCoord();
    info.eulerAngles.set(headingOf(pose_.rotation), static_cast<float>(toDegrees(pose_.incline)), 0);
    info.scale.set(zoom_.scale, zoom_.scale, zoom_.scale);
    info.view = this;
    info.sceneNode = getSceneNode();
    info.focusGroupId = getFocusGroupID();
    return info;
}

QJCameraInfo& QJView20::describeProjection() {
    if (getProjectionMode() == ProjectionMode::kPerspective) {
        perspectiveInfo_.fov = QJViewMatrices::kFieldOfView;
        perspectiveInfo_.zNear = QJViewMatrices::kPerspectiveNear;
        perspectiveInfo_.zFar = QJViewMatrices::kPerspectiveFar;
        return perspectiveInfo_;
    }
    orthoInfo_.left = -1;
    orthoInfo_.right = 1;
    orthoInfo_.bottom = -viewport_.heightPerWidth();
    orthoInfo_.top = viewport_.heightPerWidth();
    orthoInfo_.zNear = -QJViewMatrices::kOrthoDepth;
    orthoInfo_.zFar = QJViewMatrices::kOrthoDepth;
    return orthoInfo_;
}

Vec3d QJView20::eyeMapCoord() const {
    Matrixd toEye(matrices_.model);
    if (getProjectionMode() == ProjectionMode::kPerspective) toEye *= Matrixd(matrices_.cameraOffset);
    Vec3d eye = Matrixd::inverse(toEye).getTrans();
    return QJConvertLayerGroupNodeCoordToMapCoord(focusFloor(), eye) ? eye : Vec3d();
}

void QJView20::setCameraInfo(const QJCameraInfo* info) {
    if (!info) return;
    Vec3d eye = info->position;
    if (!QJConvertMapCoordToLayerGroupNodeCoord(focusFloor(), eye)) return;

    const Matrixf rotation = rotationMatrixFor(static_cast<float>(toRadians(-info->eulerAngles.x())),
                                               static_cast<float>(toRadians(info->eulerAngles.y())));
    pushSceneMatrix(Matrixf::translate(-eye) * rotation * Matrixf::scale(info->scale) * projectionOf(*info));
}

std::unique_ptr<QJView20> QJViewCreator::createQJView(QJViewType type, void* context) const {
    if (type != QJViewType::kGLES20) return nullptr;
    auto view = std::make_unique<QJView20>();
    view->setContext(context);
    return view;
}

std::unique_ptr<QJView20> QJCreateView(QJViewType type, void* context) {
    return QJViewCreator().createQJView(type, context);
}
