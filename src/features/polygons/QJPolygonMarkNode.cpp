#include "features/polygons/QJPolygonMarkNode.h"

#include <cmath>

#include "foundation/geometry/Planar.h"
#include "view/QJView.h"

namespace {

/// The corners of a border, which comes back to its start, without the points that repeat their predecessor.
std::vector<Vec2d> distinctCorners(const std::vector<Vec3f>& border) {
    std::vector<Vec2d> corners;
    for (size_t i = 0; i + 2 < border.size(); ++i) {
        const Vec2d point(border[i].x(), border[i].y());
        if (corners.empty() || !isPointXYEqual(point, corners.back())) corners.push_back(point);
    }
    if (corners.size() > 1 && isPointXYEqual(corners.front(), corners.back())) corners.pop_back();
    return corners;
}

Vec2d rightOfEdge(const Vec2d& from, const Vec2d& to) {
    const Vec2d along = unitVector(to - from);
    return {along.y(), -along.x()};
}

/// From a corner to where its two edges meet once each has moved by its unit normal. Intersecting the moved edges would
/// give the same, but wildly wrong points where they are almost in line.
Vec2d mitre(const Vec2d& arrivingNormal, const Vec2d& leavingNormal) {
    const double openness = 1 + dotP(arrivingNormal, leavingNormal);
    const bool turnsBack = isZero(static_cast<float>(openness));
    return turnsBack ? arrivingNormal : (arrivingNormal + leavingNormal) / openness;
}

std::vector<Vec3f> bandAround(const std::vector<Vec3f>& border, float width) {
    const std::vector<Vec2d> corners = distinctCorners(border);
    const size_t count = corners.size();
    if (count < 3) return {};
    const double toTheRight = computeSignedPolygonArea(corners) < 0 ? -width : width;
    const float z = border.front().z();

    std::vector<Vec3f> band;
    band.reserve(2 * (count + 1));
    Vec2d arriving = rightOfEdge(corners.back(), corners.front());
    for (size_t i = 0; i <= count; ++i) {
        const Vec2d& corner = corners[i % count];
        const Vec2d leaving = rightOfEdge(corner, corners[(i + 1) % count]);
        band.push_back(Vec3d(corner, z));
        band.push_back(Vec3d(corner + mitre(arriving, leaving) * toTheRight, z));
        arriving = leaving;
    }
    return band;
}

}  // namespace

void QJPolygonMarkNode::setColor(const Vec4f& color) {
    QJFlatShapeNode::setColor(color);
    baseAlpha_ = color.a();
}

void QJPolygonMarkNode::setAlpha(float opacity) {
    QJFlatShapeNode::setAlpha(opacity);
    baseAlpha_ = opacity;
}

void QJPolygonMarkNode::setLineWidth(float pixels) {
    if (!view_ || !getPolygonData()) return;
    Vec2f size(pixels, 0);
    view_->convertPointToModelSize(size);
    const float width = size.x();
    if (!std::isfinite(width) || (width == lineWidth_ && !bandVertices_.empty())) return;

    lineWidth_ = width;
    bandVertices_ = isZero(width) ? std::vector<Vec3f>() : bandAround(getPolygonData()->border, width);
    bandChanged_ = true;
}
