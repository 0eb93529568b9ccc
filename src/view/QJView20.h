#pragma once

#include <memory>
#include <optional>

#include "render/QJViewResources.h"
#include "view/QJCameraInfo.h"
#include "view/QJView.h"

/// The view that draws with OpenGL ES 2.0. Its GL context must be current when it renders and when it is destroyed.
class QJView20 : public QJView {
public:
    ~QJView20() override;

    void setContext(void* context) override;
    void setupGL() override;
    /// One frame. Until there is a viewport, it only clears. If the camera callback deletes the view, it draws nothing.
    /// With no GL context current it does nothing at all, and leaves the frame's work to the next one.
    void render() override;
    void updateCameraInfo() override;

    /// Draws with the matrices as they are.
    void draw();
    /// Fills and returns the view's record for the current projection mode.
    QJCameraInfo& calcCameraInfo();
    /// Looks through the camera that `info` describes until the next change of the view's own camera.
    void setCameraInfo(const QJCameraInfo* info);

private:
    void restoreThemeFolders() const;
    QJCameraInfo& describeProjection();
    [[nodiscard]] Vec3d eyeMapCoord() const;

    std::optional<QJShaderContextUse> shaderUse_;
    QJPerspectiveCameraInfo perspectiveInfo_;
    QJOrthoCameraInfo orthoInfo_;
    /// Tells a running frame whether the camera callback has deleted the view.
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

enum class QJViewType : int { kGLES20 = 1 };

class QJViewCreator {
public:
    /// Null for an unknown type. `context` is the key of the host's GL context.
    [[nodiscard]] std::unique_ptr<QJView20> createQJView(QJViewType type, void* context) const;
};

/// See `QJViewCreator::createQJView`.
[[nodiscard]] std::unique_ptr<QJView20> QJCreateView(QJViewType type, void* context);
