// Computing a heat map's values from weighted samples, and their colours from colour stops.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "foundation/Gaussian.h"
#include "view/heatmap/QJColorMap.h"

namespace {

// Marks a cell that lies outside the border. Comparisons with NaN are false, so such a cell moves
// neither end of a range, keeps its mark through calcRatio and gets the no-colour bytes in
// calcRGBA.
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
constexpr float kMergeDistanceInCells = 2;
constexpr unsigned char kNoColorBytes[] = {1, 1, 1, 0};
constexpr float kLargestByte = 255;

Vec3f positionOf(const QJMapPara& sample) {
    return {sample.x, sample.y, sample.z};
}

// Moves the merged sample to the weighted mean of both positions and adds the weights. Weight 1 at
// x = 0 joined by weight 3 at x = 4 has share 0.75 and becomes weight 4 at x = 3. A total of 0
// leaves the position where it was instead of dividing by it.
void mergeInto(QJMapPara& merged, const QJMapPara& sample) {
    const float weight = merged.weight + sample.weight;
    const float share = weight != 0 ? sample.weight / weight : 0;
    const Vec3f position = positionOf(merged) + (positionOf(sample) - positionOf(merged)) * share;
    merged = {position.x(), position.y(), position.z(), weight};
}

bool colorParaSort(const QJColorPara& a, const QJColorPara& b) {
    return a.position < b.position;
}

/// Below the first stop the colour fades to transparent white; above the last it stays.
Vec4f colorAt(const std::vector<QJColorPara>& stops, float position) {
    // Needs sorted stops and at least one of them, because the next line may read back().
    const auto next = std::lower_bound(stops.begin(), stops.end(), QJColorPara{position, {}}, colorParaSort);
    if (next == stops.end()) return stops.back().color;
    // An exact hit must leave here: below, the next stop lies strictly above `position`, so the
    // divisor is positive. Between stops at 0.4 and 0.8, position 0.5 has share 0.25. Of several
    // stops at one position, an exact hit takes the first added, while positions just above blend
    // from the last.
    if (next->position == position) return next->color;

    const QJColorPara previous = next == stops.begin() ? QJColorPara{0, {1, 1, 1, 0}} : *std::prev(next);
    const float share = (position - previous.position) / (next->position - previous.position);
    return previous.color + (next->color - previous.color) * share;
}

/// The kernel's weighted mean of the values around a cell that has one.
float blurredValue(const std::vector<float>& values, int columns, int rows, int column, int row,
                   const std::vector<std::vector<double>>& kernel) {
    // The indexing below needs a square kernel with an odd side: side 5 gives radius 2 and indices
    // 0 to 4.
    const int radius = static_cast<int>(kernel.size()) / 2;
    double sum = 0;
    double weightSum = 0;
    for (int y = std::max(row - radius, 0); y <= std::min(row + radius, rows - 1); ++y) {
        for (int x = std::max(column - radius, 0); x <= std::min(column + radius, columns - 1); ++x) {
            const float value = values[static_cast<size_t>(y) * columns + x];
            if (std::isnan(value)) continue;
            const double weight = kernel[y - row + radius][x - column + radius];
            sum += weight * value;
            weightSum += weight;
        }
    }
    // Dividing by the weights actually used keeps cells at the border or the grid's edge from
    // being pulled towards 0 by neighbours that were skipped.
    return static_cast<float>(sum / weightSum);
}

}  // namespace

void QJColorMap::Range::expandBy(float value) {
    if (value < min) min = value;
    if (value > max) max = value;
}

// Joins the sample to the first merged one closer than two cells, which need not be the nearest.
// The limit follows the cell size of this moment, so calcStep changing it later does not regroup
// earlier samples. `samples_` keeps the raw ones for the mean weight in radiusPerWeight.
void QJColorMap::addMapPara(const QJMapPara& sample) {
    samples_.push_back(sample);
    const auto near = std::find_if(merged_.begin(), merged_.end(), [&](const QJMapPara& merged) {
        return (positionOf(merged) - positionOf(sample)).length() < kMergeDistanceInCells * cellSize_;
    });
    if (near == merged_.end()) {
        merged_.push_back(sample);
        weights_.expandBy(sample.weight);
    } else {
        mergeInto(*near, sample);
        // The range only grows: weights 2 and 3 that merge leave it at 2 to 5, although the one
        // merged sample weighs 5.
        weights_.expandBy(near->weight);
    }
}

void QJColorMap::addColorPara(const QJColorPara& stop) {
    // Keeps the order that colorAt searches by; a stop at a taken position goes behind those
    // already there.
    stops_.insert(std::upper_bound(stops_.begin(), stops_.end(), stop, colorParaSort), stop);
}

void QJColorMap::clear() {
    clearColorPara();
    clearMapPara();
}

// Turns the merged samples into sources with radii. The order matters: the cell size comes from
// the border's box, and radiusPerWeight reads both the cell size and the source positions.
void QJColorMap::calcStep() {
    calcBoundingBox();
    const float width = borderBox_.xMax() - borderBox_.xMin();
    // A width of 50 over 100 pixels gives cells of 0.5. Without a usable width the former cell
    // size stays.
    if (pixelWidth_ > 0 && width > 0) cellSize_ = width / static_cast<float>(pixelWidth_);

    sources_.clear();
    for (const QJMapPara& sample : merged_) {
        // Samples outside the border make no source, yet their weights still count in `weights_`
        // and in the mean weight.
        if (contain(positionOf(sample))) sources_.push_back({{sample.x, sample.y}, sample.weight});
    }

    const float perWeight = radiusPerWeight();
    const bool hasRing = radiusMode_ != QJMapParaRadiusCalcMode::kByDistance;
    for (Source& source : sources_) {
        source.radius = perWeight * source.weight;
        source.outerRadius = source.radius + (hasRing ? cellSize_ * static_cast<float>(standardPara_.ring) : 0);
    }
}

// By default the heaviest weight reaches `radius` cells: radius 10, cell size 0.5 and largest
// weight 4 give 1.25 per weight, so weight 4 reaches 5 units. By distance, a source of mean weight
// reaches half the mean distance between sources, which takes at least one pair.
float QJColorMap::radiusPerWeight() const {
    if (radiusMode_ != QJMapParaRadiusCalcMode::kByDistance || sources_.size() < 2) {
        return cellSize_ * static_cast<float>(standardPara_.radius) / weights_.max;
    }
    double distanceSum = 0;
    double pairCount = 0;
    for (size_t i = 0; i < sources_.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            distanceSum += (sources_[i].position - sources_[j].position).length();
            ++pairCount;
        }
    }
    double weightSum = 0;
    for (const QJMapPara& sample : samples_) weightSum += sample.weight;
    const double meanWeight = weightSum / static_cast<double>(samples_.size());
    return static_cast<float>(distanceSum / pairCount / 2 / meanWeight);
}

// Uses the sources that calcStep prepared. The blur comes before the range, so the ratios span the
// blurred values, and the range must be complete before the first ratio is taken.
void QJColorMap::calcTexturePara() {
    const Vec2f size = calc();
    const auto columns = static_cast<int>(size.x());
    const auto rows = static_cast<int>(size.y());
    std::vector<float> values = calcCellValues(columns, rows);
    gaussianValues(values, columns, rows);

    values_ = Range();
    for (const float value : values) values_.expandBy(value);
    // Value and ratio are the same element here, so a cell without a value stays NaN.
    for (float& value : values) calcRatio(value, value);
    cellRatios_ = std::move(values);
}

std::vector<float> QJColorMap::calcCellValues(int columns, int rows) const {
    const auto gridPoint = [this](double column, double row) -> Vec3f {
        return Vec3d(borderBox_.xMin() + column * cellSize_, borderBox_.yMin() + row * cellSize_, 0);
    };
    std::vector<float> values;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // One corner within the border is enough, so cells that the border cuts are kept. The
            // value is then taken at the cell's centre, even if that lies outside.
            const bool inside = contain(gridPoint(column, row)) || contain(gridPoint(column + 1, row)) ||
                                contain(gridPoint(column, row + 1)) || contain(gridPoint(column + 1, row + 1));
            values.push_back(inside ? 0 : kNoValue);
            Reach reach = Reach::kNone;
            if (inside) calcValue(gridPoint(column + 0.5, row + 0.5), values.back(), reach);
        }
    }
    return values;
}

void QJColorMap::gaussianValues(std::vector<float>& values, int columns, int rows) const {
    std::vector<std::vector<double>> kernel;
    generate2DCircleGaussianArray(standardPara_.ring, kernel);
    if (kernel.empty()) return;

    // The blur reads from this copy; working in place would mix neighbours that are already
    // blurred into later cells.
    const std::vector<float> sharp = values;
    auto value = values.begin();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column, ++value) {
            if (!std::isnan(*value)) *value = blurredValue(sharp, columns, rows, column, row, kernel);
        }
    }
}

void QJColorMap::calcValue(const Vec3f& point, float& value, Reach& reach) const {
    for (const Source& source : sources_) {
        const float distance = (source.position - Vec2f(point.x(), point.y())).length();
        if (!(distance <= source.outerRadius)) continue;

        const bool inCore = distance <= source.radius;
        // A core adds its source's weight, a ring only the smallest weight: a core of 5 overlapped
        // by a ring with minimum 2 gives 7. A NaN passed in becomes a number at the first hit and
        // stays NaN if no source reaches the point.
        value = (std::isnan(value) ? 0 : value) + (inCore ? source.weight : weights_.min);
        if (reach != Reach::kCore) reach = inCore ? Reach::kCore : Reach::kRing;
    }
}

void QJColorMap::calcRatio(float value, float& ratio) const {
    if (std::isnan(value)) return;
    const float span = values_.max - values_.min;
    // With values from 2 to 10, 4 becomes 0.25; a field of equal values becomes 0 throughout.
    ratio = span > 0 ? (value - values_.min) / span : 0;
}

void QJColorMap::calcRGBA(float ratio, unsigned char* rgba) const {
    // Written as a negation so that NaN is caught along with negative ratios.
    if (!(ratio >= 0) || stops_.empty()) {
        std::copy(std::begin(kNoColorBytes), std::end(kNoColorBytes), rgba);
        return;
    }
    const Vec4f color = colorAt(stops_, ratio);
    for (int i = 0; i < Vec4f::num_components; ++i) {
        // Clamped first, since converting a float that does not fit the byte is undefined. The
        // cast truncates: 0.5 becomes 127.
        rgba[i] = static_cast<unsigned char>(std::clamp(color[i], 0.0f, 1.0f) * kLargestByte);
    }
}
