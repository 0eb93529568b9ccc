#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Math.h"
#include "view/QJViewState.h"
#include "view/QJViewTypes.h"
#include "view/culling/Plane3D.h"
#include "view/culling/QJViewFrustumCuller.h"

class QJBackgroundNode;
class QJCompassNode;
class QJHUDIntersector;
class QJLayerGroupNode;
class QJLineSegmentIntersector;
class QJNode;
class QJNodeGroup;
class QJSceneNode;
class QJThemeAdaptor;
class QJWaterMarkNode;
struct Box2d;
struct QJCameraInfo;

/// The map view: it owns one map's node tree and the camera that looks at it.
///
/// A camera change only marks the view dirty. The next frame rebuilds the matrices, and until then every conversion
/// answers for the old camera. Angles are in radians; a camera argument that is not finite is ignored. The viewport and
/// the scene may be set in either order. Whatever deletes nodes must run on the thread of the view's GL context.
class QJView {
public:
    /// `info` is the view's own record, valid until the next call.
    using CameraChangedCallback = void (*)(QJCameraInfo* info, void* userData);

    QJView();
    QJView(const QJView&) = delete;
    QJView& operator=(const QJView&) = delete;
    virtual ~QJView();

    // Frame, scene and settings (QJView.cpp)

    /// Sets the GL state that all drawing assumes. The GL viewport is the host's business.
    virtual void setupGL() {}
    virtual void render() = 0;
    /// Calls the camera callback now, although nothing has changed.
    virtual void updateCameraInfo() {}
    void needUpdateMatrix() { dirty_ = true; }
    [[nodiscard]] bool isDirty() const { return dirty_; }

    /// The key under which the shader programs of the host's GL context are cached.
    virtual void setContext(void* context) { context_ = context; }
    [[nodiscard]] void* getContext() const { return context_; }

    /// Ignored unless width and height are positive.
    void setViewPort(float x, float y, float width, float height);
    [[nodiscard]] const QJViewport& getViewPort() const { return viewport_; }

    /// Deletes the previous scene, shows the new one's default floors and resets the camera.
    void setSceneNode(std::unique_ptr<QJSceneNode> scene);
    void deleteSceneNode();
    /// Hands the scene back. Its nodes still point to this view, so delete it, or give it to another, before this goes.
    [[nodiscard]] std::unique_ptr<QJSceneNode> removeSceneNode();
    [[nodiscard]] QJSceneNode* getSceneNode() const { return scene_.get(); }
    /// Null without a scene or such a floor.
    [[nodiscard]] QJLayerGroupNode* findFloor(int groupId) const;
    /// The parent of the compass and the watermark; null until there is one of them.
    [[nodiscard]] QJNodeGroup* getOverlayGroup() const { return overlayGroup_.get(); }

    void setThemeAdaptor(QJThemeAdaptor* adaptor) { themeAdaptor_ = adaptor; }
    [[nodiscard]] QJThemeAdaptor* getThemeAdaptor() const { return themeAdaptor_; }
    void setClearColor(const Vec4f& color) { clearColor_ = color; }
    [[nodiscard]] const Vec4f& getClearColor() const { return clearColor_; }
    void setFacilityLabelCoverPriority(MapFacilityLabelCoverPriority priority) { coverPriority_ = priority; }
    [[nodiscard]] MapFacilityLabelCoverPriority getFacilityLabelCoverPriority() const { return coverPriority_; }
    /// The callback runs once in each frame that follows a change, before the drawing. Null turns it off.
    void setCameraChangedCB(CameraChangedCallback callback, void* userData);

    // Overlays and background (QJViewOverlays.cpp). Each call adds one more overlay, which the view owns. Every later
    // viewport scales the overlays by how it compares to the first, and puts them back into their corners.

    QJCompassNode* createCompass(const char* compassImage, const char* plateImage);
    void initCompass(const char* compassImage, const char* plateImage) { createCompass(compassImage, plateImage); }
    /// Without a name, it shows the engine's own picture.
    QJWaterMarkNode* createWaterMark(const char* image);
    QJWaterMarkNode* generatedQJWaterMarkNode(const char* image) { return createWaterMark(image); }
    void initWaterMark(const char* image) { createWaterMark(image); }
    /// The first one, or null.
    [[nodiscard]] QJCompassNode* getQJCompassNode() const;
    [[nodiscard]] QJWaterMarkNode* getQJWaterMarkNode() const;

    /// Replaces the background with a copy of an RGBA picture. An empty one changes nothing.
    void addBackground(int width, int height, const unsigned char* pixels, unsigned byteCount);
    void removeBackground();

    // Projection and model matrix (QJViewMatrices.cpp)

    /// A value that names no mode is ignored.
    void setProjectionMode(ProjectionMode mode);
    [[nodiscard]] ProjectionMode getProjectionMode() const { return projectionMode_; }
    /// Returns the camera, the scale range included, to how the scene starts.
    void resetViewAngle();

    [[nodiscard]] const Matrixf& getProjectionMatrix(ProjectionMode mode) const;
    [[nodiscard]] const Matrixf& getProjectionMatrix() const { return getProjectionMatrix(projectionMode_); }
    [[nodiscard]] const Matrixf& getModelMatrix() const { return matrices_.model; }
    /// The scene matrix: the parent matrix of every node without a parent.
    [[nodiscard]] const Matrixf& getModelViewProjectionMatrix() const { return matrices_.scene; }
    /// The rotation part of the model matrix, 3 x 3, row by row.
    [[nodiscard]] const std::array<float, 9>& getNormalMatrix() const { return matrices_.normal; }

    // Scale, zoom levels and ruler ratios (QJViewZoom.cpp). The ruler ratio is the n of a map scale 1:n on the device's
    // screen. A new scale is clamped to the scale range; a new range leaves the scale and the dirty flag alone.

    void zoom(float factor);
    void setScale(float scale);
    [[nodiscard]] double getScale() const { return zoom_.scale; }
    [[nodiscard]] double getFitScale() const { return zoom_.fitScale; }
    [[nodiscard]] double getZoomRatio() const { return zoom_.scale / zoom_.fitScale; }
    /// A `maxScale` of 0 means no limit.
    void setScaleRange(double minScale, double maxScale);
    [[nodiscard]] float getMinScale() const { return static_cast<float>(zoom_.minScale); }
    [[nodiscard]] float getMaxScale() const { return static_cast<float>(zoom_.maxScale); }
    [[nodiscard]] const std::vector<float>& getScaleLevels() const { return zoom_.scaleLevels; }

    /// The level as of the last change of scale: fractional, from 1 to below 30, and 0 outside that.
    [[nodiscard]] double getZoomLevel() const { return zoom_.level; }
    [[nodiscard]] double getCurrentRulerRatioLevel() const;
    void setCurrentRulerRatioLevel(double level);
    /// Interpolates between the scales of the two neighbouring whole levels, not between their ratios.
    [[nodiscard]] double getTheScaleWithRatioLevel(float level) const;
    /// Refuses a range that is reversed or leaves 1..29.
    bool setScaleRangeWithRulerRatioLevel(float minLevel, float maxLevel);
    /// An output is not written if its end of the range is open or lies outside the levels.
    void getRulerRatioLevelRange(float& minLevel, float& maxLevel) const;

    void setRulerRatio(float ratio);
    [[nodiscard]] double getCurrentRulerRatio() const;
    void setScaleRangeWithRulerRatio(float smallerRatio, float largerRatio);
    /// An output is not written if its end of the range is open.
    void getRulerRatioRange(float& atMinScale, float& atMaxScale) const;
    [[nodiscard]] double getBaseRulerRatio() const { return zoom_.baseRulerRatio; }
    /// Counts from the next `setSceneNode` or `resetViewAngle`.
    void setDeviceDpi(float dpi);
    [[nodiscard]] float getDeviceDpi() const { return zoom_.deviceDpi; }

    // Camera moves and fitting (QJViewCamera.cpp). Map coordinates are those of the focus floor; without one, the
    // operations that need it change nothing.

    void rotate(float delta);
    void setRotate(float rotation);
    [[nodiscard]] float getRotate() const { return pose_.rotation; }
    /// A right angle looks straight down.
    void incline(float delta);
    void setIncline(float angle);
    [[nodiscard]] float getIncline() const { return pose_.incline; }
    void setInclineRange(float min, float max);

    /// Pans by a drag between two screen points.
    void translate(Vec2f from, Vec2f to);
    /// Pans by a distance in map units.
    void translate(Vec3f delta);
    /// In scene units. The only move that may take the centre of the view off the displayed floors.
    void setTranslate(Vec3f translation);
    [[nodiscard]] const Vec3f& getTranslate() const { return pose_.translation; }
    void translateTo(Vec2f mapPoint) { translateTo(Vec2d(mapPoint)); }
    void translateTo(Vec2d mapPoint);
    void getCenterMapCoord(Vec2d& mapPoint) const;
    /// Pulls a translation back until the centre of the view lies over the displayed floors.
    void adjustTranslateOBB(Vec3f& translation) const;

    /// Tilts the camera to look down, and gives the screen centre and zoom factor that would frame the map points.
    void setFitView(const std::vector<Vec2f>& points, Vec2f& centre, float& zoomFactor);
    /// Frames map points, given by floor, with `margin` screen points to spare. A NaN angle stands for the current one.
    /// Without a point on a displayed floor, gives the current centre and scale.
    [[nodiscard]] QJFitView calcFitView3D(const std::map<int, std::vector<Vec2d>>& points, float margin, float rotation,
                                          float inclineAngle) const;

    // Displayed floors (QJViewFloors.cpp). They are stacked in list order, `spacing` map units apart or else spread
    // over the screen's height, and stacking resets the pan. `focus` is an index into the list, negative for its
    // middle.

    void setMultiDisplay(const std::vector<int>& ids, int focus);
    void setMultiDisplay(const std::vector<int>& ids, float spacing, int focus);
    void setMultiDisplay(const std::vector<MultiDispalySatus>& floors, int focus);
    void setMultiDisplay(const std::vector<MultiDispalySatus>& floors, float spacing, int focus);
    /// Takes the list as the displayed floors and stacks them, but leaves moving and fading them to the caller.
    void clacMultiDisplayPara(const std::vector<int>& ids, int focus, std::vector<MultiDispalyPara>& out);
    void clacMultiDisplayPara(const std::vector<int>& ids, int focus, std::vector<MultiDispalyPara>& out,
                              float spacing);
    /// -1 while no floor is displayed.
    [[nodiscard]] int getFocusGroupID() const;
    [[nodiscard]] bool isFloorDisplayed(int groupId) const;

    // Conversions, all in place (QJViewConversions.cpp). Screen points run right and down from the viewport's corner.
    // Device coordinates span -1..1 both ways. The view plane spans -1..1 across and has square units. Model
    // coordinates are those of the scene root. Before the first viewport, screen points and sizes convert to zero.

    /// Screen point to view plane.
    void converPointCoordToGLCoord(Vec2f& point) const;
    /// Screen point to device coordinates.
    void converPointCoordToGLCoordRatio(Vec2f& point) const;
    /// Device coordinates to screen point; z stays.
    void convertGLCoordToPointCoord(Vec3f& point) const;
    void convertGLCoordToPointCoord(Vec3d& point) const;
    /// Device to model coordinates.
    void convertGLCoordToModelCoord(Vec3f& point) const;
    /// Model coordinates to screen point; z becomes the device's.
    void convertModelCoordToPointCoord(Vec3f& point, bool = false) const;
    void convertGLToPointLength(float& length) const;
    void convertPointToGLSize(Vec2f& size) const;
    /// At the fit scale, whatever the zoom.
    void convertPointToModelSize(Vec2f& size) const;
    void convertPixelToModelSize(Vec2f& size) const;
    void setScalePointPixel(float ratio);

    // Projecting and picking (QJViewPicking.cpp). An operation that answers false leaves its outputs alone.

    /// In map units; 0 for a value that names no height.
    [[nodiscard]] static float getZValueByType(MapCoordZType type);
    /// The screen point of a map point that lies `z` map units above the floor `groupId`.
    bool calcPointCoord(const Vec2d& mapPoint, float z, int groupId, Vec2f& out) const;
    bool calcPointCoordWithType(const Vec2d& mapPoint, MapCoordZType type, int groupId, Vec2f& out) const;
    /// The floor and the map coordinate of the nearest model or extent under a screen point.
    bool calcIntersectMapCoord(const Vec2f& point, int& groupId, Vec2f& out) const;
    bool calcIntersectMapCoord(const Vec2f& point, int& groupId, Vec2d& out) const;
    bool calcIntersectMapCoord(const Vec2f& point, int& groupId, Vec3d& out) const;
    /// The point at scene height `z` that lies under a screen point. False if the pick ray runs level.
    bool calcModelCoordWithPointCoordAndZ(Vec2f point, float z, Vec3f& out) const;
    /// `flags` choose the kinds of node to pick.
    [[nodiscard]] std::unique_ptr<QJLineSegmentIntersector> createQJLineSegmentIntersector(Vec2f point,
                                                                                           int flags) const;
    [[nodiscard]] std::unique_ptr<QJHUDIntersector> createQJHUDIntersector(Vec2f point, int flags) const;

    // Frustum culling (culling/QJViewFrustum.cpp)

    virtual void enbaledFrustumCull(bool enabled);
    [[nodiscard]] virtual bool getCanFrustumCull() const { return cullingEnabled_; }
    /// Never null.
    [[nodiscard]] virtual QJViewFrustumCuller* getViewFrumCuller() const { return culler_.get(); }
    /// Null brings back the default culler.
    virtual void setViewFrumCuller(std::unique_ptr<QJViewFrustumCuller> culler);
    /// Whether a box in scene coordinates may be seen; true for every box before the first frustum is built.
    [[nodiscard]] bool isInFrustum(const Vec3f& min, const Vec3f& max) const;

protected:
    void setupModelMatrix();
    /// Pushes the matrices down the scene and the overlays, which culls nodes and runs the floors' cover passes.
    void updateSceneNodeMatrix();
    void pushSceneMatrix(const Matrixf& sceneMatrix);
    [[nodiscard]] static Matrixf rotationMatrixFor(float rotation, float inclineAngle);
    /// Deletes every node of the view, and their renderers.
    void deleteNodes();
    [[nodiscard]] QJLayerGroupNode* focusFloor() const;

    QJViewport viewport_;
    QJViewPose pose_;
    QJViewZoom zoom_;
    QJViewMatrices matrices_;
    bool dirty_ = false;
    CameraChangedCallback cameraCallback_ = nullptr;
    void* cameraCallbackData_ = nullptr;
    std::unique_ptr<QJBackgroundNode> background_;

private:
    using Frustum = std::array<Quojin::Plane3D, 6>;

    void startScene();

    QJNodeGroup& getOrCreateOverlayGroup();
    void rescaleOverlays(const QJViewport& reference);

    void setupProjectionMatrix();
    void initMatrixParameters();
    void initScale();
    [[nodiscard]] Matrixf modelMatrixFor(const Vec3f& translation, float rotation, float inclineAngle) const;

    void changeScale(double scale);
    [[nodiscard]] double rulerRatioAt(double scale) const;
    [[nodiscard]] double scaleAt(double rulerRatio) const;

    void panTo(Vec3f translation);
    /// Grows `box` by the screen points of an area of the map on a floor.
    void projectMapArea(const Box2d& area, int groupId, const Matrixf& sceneMatrix, Box2d& box) const;

    void listDefaultFloors();
    void listFloors(const std::vector<int>& ids, int focus);
    void listFloorsKeepingAlphas(const std::vector<int>& ids, int focus);
    void listFloors(const std::vector<MultiDispalySatus>& floors, int focus);
    void takeFloors(std::vector<MultiDispalySatus> floors, int focus);
    void displayChosenFloors(std::optional<float> spacing);
    void describeStack(std::optional<float> spacing, std::vector<MultiDispalyPara>& out);
    void stackAndShowFloors();
    void centreOnFloors();
    [[nodiscard]] OBB _calcOBB() const;
    void initMultiParameter();
    void setLayerGroupDisplay();
    void setLayerGroupVisible();
    void showDisplayedFloors();

    /// The model coordinates of the two ends of the ray through a screen point.
    void calcPickSegment(Vec2f point, Vec3f& start, Vec3f& end) const;

    void buildFrustum1();

    void* context_ = nullptr;
    ProjectionMode projectionMode_ = ProjectionMode::kPerspective;
    QJViewFloors floors_;
    Vec4f clearColor_;
    float pointsPerPixel_ = 1;
    MapFacilityLabelCoverPriority coverPriority_ = MapFacilityLabelCoverPriority::kLabelsFirst;
    QJThemeAdaptor* themeAdaptor_ = nullptr;

    bool cullingEnabled_ = true;
    std::optional<Frustum> frustum_;
    std::unique_ptr<QJViewFrustumCuller> culler_;

    std::unique_ptr<QJSceneNode> scene_;
    std::unique_ptr<QJNodeGroup> overlayGroup_;
};
