/*
 * Copies the outline and holes of a plane node and tests points against them, with a lazily
 * computed box that rejects far points before the ring tests.
 */
#include "view/heatmap/QJMapBorder.h"

#include <algorithm>

#include "database/data/areas/QJPlane.h"
#include "foundation/geometry/Planar.h"
#include "scene/QJPlaneNode.h"

const BoundingBox& QJMapBorder::getBoundingBox() const {
    if (!boundingBox_.valid()) calcBoundingBox();
    return boundingBox_;
}

void QJMapBorder::calcBoundingBox() const {
    for (const Vec3f& point : outline_) boundingBox_.expandBy(point);
}

QJNodeBorder::QJNodeBorder(QJNode* node) : node_(node) {
    init();
}

void QJNodeBorder::init() {
    const auto* plane = dynamic_cast<QJPlaneNode*>(node_) ? dynamic_cast<QJPlane*>(node_->getData()) : nullptr;
    valid_ = plane != nullptr;
    if (!plane) return;

    // Caps the copy at the vertices that exist, in case `outlineCount` is larger.
    const size_t count = std::min<size_t>(plane->outlineCount, plane->vertices.size());
    outline_.assign(plane->vertices.data(), plane->vertices.data() + count);
    holes_ = plane->holes;
}

bool QJNodeBorder::contain(const Vec3f& point) const {
    const auto surroundsPoint = [&](const std::vector<Vec3f>& ring) {
        return ptInPolygon(ring, point, static_cast<unsigned>(ring.size())) == kInsideRing;
    };
    const BoundingBox& box = getBoundingBox();
    // The point borrows the box's own lowest z, so its height cannot decide the result. Holes are
    // tested before the outline, and lying inside one is enough to be out.
    return box.contains(Vec3f(point.x(), point.y(), box.zMin())) &&
           std::none_of(holes_.begin(), holes_.end(), surroundsPoint) && surroundsPoint(outline_);
}
