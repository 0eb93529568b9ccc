#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "features/lines/BrokenLine.h"
#include "features/lines/LineMesh.h"
#include "features/lines/LineSmoothing.h"
#include "scene/QJNode.h"

class QJLine;
class QJTexture;

/// One polyline of the line layer, or one half of a route line.
///
/// It smooths its points and builds its mesh at the first draw. No setter rebuilds, so whatever shapes the mesh must be
/// set before that; colours, offset and depth mode are read at every draw.
class QJLineNode : public QJNode {
public:
    explicit QJLineNode(QJData* data);
    ~QJLineNode() override;

    [[nodiscard]] QJLine* getLineData() const { return lineData_; }

    // Shape

    /// The width keeps its number, and takes the unit of the new mode.
    void setLineMode(QJLineMode mode);
    [[nodiscard]] QJLineMode getLineMode() const { return shape_.mode; }
    void setLineType(QJLineType type) { shape_.type = type; }
    [[nodiscard]] QJLineType getLineType() const { return shape_.type; }
    /// In pixels for a pixel line, else in map units. Also puts the smooth ratio into force.
    void setLineWidth(float width);
    [[nodiscard]] float getLineWidth() const;
    void setLineInnerRatio(float ratio) { shape_.innerRatio = ratio; }
    [[nodiscard]] float getLineInnerRatio() const { return shape_.innerRatio; }

    /// How far from a corner its rounding starts, in map units. Counts from the next `setLineWidth`.
    void setSmoothRatio(float ratio) { smoothRatio_ = ratio; }
    void setLineSmoothType(QJLineSmooth type) { smoothing_.type = type; }
    [[nodiscard]] QJLineSmooth getLineSmoothType() const { return smoothing_.type; }
    void setLineInterpolateNum(unsigned count) { smoothing_.interpolationCount = count; }

    /// A cross line joins two floors, and is turned about its first segment to face the camera. A lone point cannot be
    /// one.
    void setIsCrossLine(bool isCrossLine);
    [[nodiscard]] bool getIsCrossLine() const { return shape_.isCrossLine; }
    [[nodiscard]] const Vec3f& getCrossLineAxis() const { return crossLineAxis_; }
    [[nodiscard]] const Vec3f& getCrossLinePivot() const { return crossLinePivot_; }

    // Look

    virtual void setColor(const Vec4f& color) { colors_.assign(1, color); }
    /// Holds exactly one colour.
    [[nodiscard]] const std::vector<Vec4f>& getColors() const { return colors_; }
    void setLineOuterColor(const Vec4f& color) { outerColor_ = color; }
    [[nodiscard]] const Vec4f& getLineOuterColor() const { return outerColor_; }
    /// An outer-colour line shows its picture once in this many picture lengths.
    void setLineTexSperateRatio(float ratio) { textureSeparationRatio_ = ratio; }
    [[nodiscard]] float getLineTexSperateRatio() const { return textureSeparationRatio_; }
    /// Lifts the drawn line, in scene units.
    void setLineOffset(float offset) { lineOffset_ = offset; }
    [[nodiscard]] float getLineOffset() const { return lineOffset_; }
    void setDepthMode(QJLineDepthMode mode) { depthMode_ = mode; }
    [[nodiscard]] QJLineDepthMode getDepthMode() const { return depthMode_; }

    /// Takes the host's built-in picture of this name. The top of the picture points along the line.
    void setImageData(const char* name, const Vec4f& tint);
    /// Takes over RGBA pixels from `malloc`.
    void setImageData(unsigned char* pixels, int width, int height, const Vec4f& tint);
    /// Null also when the picture that was set has no pixels.
    [[nodiscard]] const QJTexture* getImage() const { return image_.get(); }
    [[nodiscard]] const Vec4f& getImageTint() const { return imageTint_; }

    // Building

    void draw(char pass) override;
    /// Builds the mesh unless that is done.
    void lazzyInit();
    virtual void init();
    void constructVertices();
    /// Does nothing once the line is smoothed.
    void smoothLine();
    /// Builds everything anew from the line's data, for the present style and the view's present scale.
    void updateVerticesForKeepScale();
    /// Whether the mesh keeps its width on screen and was built for another scale than the view's present one.
    [[nodiscard]] bool isBuiltForOtherScale() const;

    // These three are empty before the first build.

    [[nodiscard]] const LineMesh& getMesh() const { return mesh_; }
    [[nodiscard]] const std::vector<Vec3f>& getSmoothVertices() const { return smoothVertices_; }
    /// The heading at each of those vertices, in degrees counter-clockwise from the +y axis.
    [[nodiscard]] const std::vector<float>& getSmoothAngles() const { return smoothAngles_; }

    using QJNode::updateRenderMatrix;
    /// Does nothing: a line is drawn with its parent's matrix.
    void updateRenderMatrix(const Matrixf& /*parentMatrix*/) override {}

    // Route progress. The anchor starts at the line's beginning; moving it before the first build does nothing.

    void setTraceLineType(QJTraceLineType type) { traceType_ = type; }
    [[nodiscard]] QJTraceLineType getTraceLineType() const { return traceType_; }
    /// Moves the anchor to the line's nearest point to `point`, which is in scene coordinates.
    void updateAnchorPoint(const Vec3f& point);
    void atTraceBegin();
    void atTraceEnd();
    /// Finds the anchor's v on the present mesh.
    void refreshAnchorPoint();
    /// The texture coordinate v at the anchor, where the two halves of a route line meet.
    [[nodiscard]] float getCurrentTraceTexCoordV() const { return traceV_; }

private:
    /// The ends are not searched for: on a loop, the nearest segment to the end is the first.
    enum class AnchorPlace { kBegin, kNearPoint, kEnd };

    void moveAnchor(AnchorPlace place);
    /// Fills in what the shape takes from the view.
    void fitShapeToView();

    QJLine* lineData_;
    LineShape shape_;
    LineSmoothing smoothing_;
    float smoothRatio_ = 1;
    Vec3f crossLineAxis_;
    Vec3f crossLinePivot_;

    std::vector<Vec4f> colors_{{0, 0, 1, 1}};
    Vec4f outerColor_{0.2f, 0.8f, 97.0f / 255, 1};
    Vec4f imageTint_{1, 1, 1, 1};
    std::unique_ptr<QJTexture> image_;
    float textureSeparationRatio_ = 2;
    float lineOffset_ = 0;
    QJLineDepthMode depthMode_ = QJLineDepthMode::kTested;

    bool smoothed_ = false;
    bool built_ = false;
    std::vector<Vec3f> smoothVertices_;
    std::vector<float> smoothAngles_;
    LineMesh mesh_;
    /// The view scale at which an outer-colour strip has its nominal width; fixed by the first build of one.
    std::optional<float> referenceScale_;
    /// The view scale that the mesh was built for, if it depends on one.
    std::optional<double> meshScale_;

    QJTraceLineType traceType_ = QJTraceLineType::kWhole;
    /// A half of a route line has one from its first build on.
    std::optional<BrokenLine> brokenLine_;
    AnchorPlace anchorPlace_ = AnchorPlace::kBegin;
    Vec3f anchorPoint_;
    float traceV_ = 0;
};
