/*
 * Stretches a heat map's picture over the joint box of its borders and answers which points the
 * borders contain. The box is recomputed from the borders whenever a grid size or a texture is
 * asked for, and texture coordinates follow from the box stored with the last texture.
 */
#include "view/heatmap/QJColorMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/data/areas/QJPlane.h"
#include "database/data/pictures/QJTexture.h"

namespace {

Vec3f sizeOf(const BoundingBox& box) {
    return box.valid() ? box._max - box._min : Vec3f();
}

/// The length that the padded texture covers if its picture covers `length`.
float paddedLength(float length, int paddedSize, int size) {
    return size > 0 ? length * static_cast<float>(paddedSize) / static_cast<float>(size) : 0;
}

float shareOf(float distance, float length) {
    return length > 0 ? distance / length : 0;
}

}  // namespace

QJColorMap::QJColorMap() = default;
// Defined here because destroying the `unique_ptr` members needs the complete `QJTexture`, which
// the header only declares.
QJColorMap::~QJColorMap() = default;

void QJColorMap::addBorder(std::unique_ptr<QJMapBorder> border) {
    if (border) borders_.push_back(std::move(border));
}

void QJColorMap::addBorders(std::vector<std::unique_ptr<QJMapBorder>> borders) {
    for (auto& border : borders) addBorder(std::move(border));
}

void QJColorMap::calcBoundingBox() {
    borderBox_.init();
    for (const auto& border : borders_) borderBox_.expandBy(border->getBoundingBox());
}

bool QJColorMap::contain(const Vec3f& point) const {
    return std::any_of(borders_.begin(), borders_.end(), [&](const auto& border) { return border->contain(point); });
}

bool QJColorMap::contain(QJPlane* plane, const Vec3f& point) {
    if (!plane) return false;
    const BoundingBox& box = plane->getBoundingBox();
    // The point takes the box's lowest z, so its own height plays no part in the box test.
    return box.contains(Vec3f(point.x(), point.y(), box.zMin())) && plane->contain(point);
}

Vec2f QJColorMap::calc() {
    calcBoundingBox();
    // A span of 1000 units with cells of 180 gives 5.56, hence 5 whole cells.
    const Vec3f cells = sizeOf(borderBox_) / cellSize_;
    return {std::trunc(cells.x()), std::trunc(cells.y())};
}

void QJColorMap::createTexture(int width, int height, unsigned char* pixels) {
    texture_ = std::make_unique<QJTexture>();
    texture_->pixels = pixels;
    texture_->width = std::max(width, 0);
    texture_->height = std::max(height, 0);
    texture_->optimize();

    calcBoundingBox();
    const Vec3f size = sizeOf(borderBox_);
    // The picture alone must cover the borders, so the padded texture reaches further. A picture
    // 300 wide, padded to 512 over borders of 600 units, spans 600 * 512 / 300 = 1024 units.
    textureCell_.set(paddedLength(size.x(), texture_->paddedWidth, width),
                     paddedLength(size.y(), texture_->paddedHeight, height), size.z());
    if (!borderBox_.valid()) return;
    textureBox_.expandBy(borderBox_._min);
    textureBox_.expandBy(borderBox_._min + textureCell_);
}

void QJColorMap::calcTextureCoord(const Vec3f& position, Vec2f& uv) const {
    uv.set(shareOf(position.x() - textureBox_.xMin(), textureCell_.x()),
           shareOf(position.y() - textureBox_.yMin(), textureCell_.y()));
}
