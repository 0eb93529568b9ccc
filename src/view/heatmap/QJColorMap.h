#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "foundation/Math.h"
#include "view/heatmap/QJMapBorder.h"

class QJPlane;
class QJTexture;

/// One weighted sample, in scene units.
struct QJMapPara {
    float x = 0;
    float y = 0;
    float z = 0;
    float weight = 0;
};

/// The colour at one position, from 0 to 1, of the value range.
struct QJColorPara {
    float position = 0;
    Vec4f color;
};

/// Sizes in grid cells.
struct QJStandardPara {
    int radius = 20;  ///< Of the heaviest sample.
    int ring = 15;    ///< The width of the faint ring around a sample, and the radius of the blur.
};

/// Whether a sample's radius follows from the distances between the samples or from the `QJStandardPara`.
enum class QJMapParaRadiusCalcMode : int { kByDistance = 0, kStandard = 1 };

/// A heat map: a picture stretched over the joint box of some borders, which colours a floor's extents and models.
///
/// The host adds the borders, asks `calc` how large a picture to draw, and hands that to `createTexture`.
class QJColorMap {
public:
    QJColorMap();
    virtual ~QJColorMap();

    // Borders and picture (QJColorMap.cpp)

    /// Null is ignored.
    void addBorder(std::unique_ptr<QJMapBorder> border);
    void addBorders(std::vector<std::unique_ptr<QJMapBorder>> borders);
    void calcBoundingBox();
    /// Whether a border contains the point.
    [[nodiscard]] bool contain(const Vec3f& point) const;
    [[nodiscard]] static bool contain(QJPlane* plane, const Vec3f& point);

    /// How many whole grid cells the borders span in x and y; none without a border.
    Vec2f calc();
    Vec2f getSize() { return calc(); }

    /// Takes over `pixels`, RGBA from `malloc`. Their first row and column lie at the borders' least y and x.
    void createTexture(int width, int height, unsigned char* pixels);
    /// Padded to powers of two; null before the first `createTexture`.
    [[nodiscard]] QJTexture* getTexture() const { return texture_.get(); }
    /// `position` is in the borders' frame. Along an axis that the texture does not span, the coordinate is 0.
    void calcTextureCoord(const Vec3f& position, Vec2f& uv) const;

    // A field of values from weighted samples, for a caller that wants the picture computed (QJColorMapField.cpp): add
    // samples and colours, run `calcStep` and `calcTexturePara`, and colour `getCellRatios` with `calcRGBA`.

    void setMapParaRadiusCalcMode(QJMapParaRadiusCalcMode mode) { radiusMode_ = mode; }
    void setStandardPara(const QJStandardPara& para) { standardPara_ = para; }
    /// A positive width sizes the cells so that this many span the borders.
    void setPixelWidth(int width) { pixelWidth_ = width; }
    /// A sample within two cells of an earlier one is merged into it.
    void addMapPara(const QJMapPara& sample);
    void addColorPara(const QJColorPara& stop);
    /// Removes the merged samples, but not the record of what was added.
    void clearMapPara() { merged_.clear(); }
    void clearColorPara() { stops_.clear(); }
    void clear();
    [[nodiscard]] const std::vector<QJMapPara>& getMergedSamples() const { return merged_; }

    /// Settles the cell size, and the reach of each sample that lies inside a border.
    void calcStep();
    /// Computes the smoothed, normalised value of every cell.
    void calcTexturePara();
    /// Row by row over the grid of `calc`: 0 to 1, or NaN for a cell outside the borders.
    [[nodiscard]] const std::vector<float>& getCellRatios() const { return cellRatios_; }

    enum class Reach : char { kNone = 0, kCore = 1, kRing = 2 };
    /// Adds what the samples contribute at `point` to `value`, where NaN counts as 0.
    void calcValue(const Vec3f& point, float& value, Reach& reach) const;
    /// Where a value lies in the field's range. Writes nothing for NaN.
    void calcRatio(float value, float& ratio) const;
    /// Writes four bytes.
    void calcRGBA(float ratio, unsigned char* rgba) const;

private:
    struct Range {
        float min = std::numeric_limits<float>::max();
        float max = -std::numeric_limits<float>::max();

        void expandBy(float value);
    };

    /// A merged sample inside the borders.
    struct Source {
        Vec2f position;
        float weight = 0;
        float radius = 0;
        float outerRadius = 0;
    };

    [[nodiscard]] float radiusPerWeight() const;
    [[nodiscard]] std::vector<float> calcCellValues(int columns, int rows) const;
    void gaussianValues(std::vector<float>& values, int columns, int rows) const;

    std::vector<std::unique_ptr<QJMapBorder>> borders_;
    BoundingBox borderBox_;
    float cellSize_ = 180;

    std::unique_ptr<QJTexture> texture_;
    BoundingBox textureBox_;  ///< What the padded texture covers.
    Vec3f textureCell_;       ///< Scene units for each unit of texture coordinate.

    QJMapParaRadiusCalcMode radiusMode_ = QJMapParaRadiusCalcMode::kByDistance;
    QJStandardPara standardPara_;
    int pixelWidth_ = 0;
    std::vector<QJMapPara> samples_;
    std::vector<QJMapPara> merged_;
    std::vector<Source> sources_;
    std::vector<QJColorPara> stops_;  ///< By ascending position.
    Range weights_;
    Range values_;
    std::vector<float> cellRatios_;
};
