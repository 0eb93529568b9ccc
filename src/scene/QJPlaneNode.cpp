/*
 * Computes the vertex colours, opacity and colour map coordinates of a plane's mesh, and feeds its
 * triangles to functors. `setColor` bakes three fixed lights into the colours; later opacity
 * changes rewrite only their alpha. The arrays take their size from the plane data, so they are
 * indexed like its vertices and stay empty without it.
 */
#include "scene/QJPlaneNode.h"

#include <algorithm>

#include "database/data/areas/QJPlane.h"
#include "scene/QJNodeVisitor.h"
#include "view/heatmap/QJColorMap.h"

namespace {

/// A light that shines along the floor, from the direction (x, y).
struct Light {
    float x;
    float y;
    float weight;

    // z is left out, so the normal (0, 0, 1) gets nothing from any light. A face turned away gets
    // 0, not a negative share.
    [[nodiscard]] float on(const Vec3f& normal) const {
        return weight * std::max(0.0f, normal.x() * x + normal.y() * y);
    }
};

constexpr Light kKeyLight{-0.70710677f, -0.70710677f, 1.0f};
constexpr Light kFillLight{0.9659258f, 0.25881904f, 0.6f};
constexpr Light kRimLight{0.49999997f, -0.86602545f, 0.1f};

// A vertex that the lights barely reach is lit like a level face.
constexpr float kMinLight = 0.5f;
constexpr float kLevelFaceLight = 0.75f;

constexpr float kAmbientShare = 0.25f;
constexpr float kDiffuseShare = 0.9f;

}  // namespace

QJPlaneNode::QJPlaneNode(QJData* data) : QJNode(data), planeData_(dynamic_cast<QJPlane*>(data)) {}

size_t QJPlaneNode::vertexCount() const {
    return planeData_ ? static_cast<size_t>(planeData_->vertexCount) : 0;
}

float QJPlaneNode::lightAt(size_t vertex) const {
    if (vertex >= planeData_->normals.size()) return kLevelFaceLight;
    const Vec3f& normal = planeData_->normals[vertex];
    const float light = kRimLight.on(normal) + (kKeyLight.on(normal) + kFillLight.on(normal));
    return light < kMinLight ? kLevelFaceLight : light;
}

void QJPlaneNode::setColor(const Vec4f& color) {
    if (!planeData_) return;
    colors_.resize(vertexCount());
    for (size_t i = 0; i < colors_.size(); ++i) {
        const float light = lightAt(i);
        // At the level light of 0.75 a channel keeps 0.25 + 0.75 * 0.9 = 0.925 of its value.
        const auto lit = [light](float channel) { return channel * kAmbientShare + channel * light * kDiffuseShare; };
        colors_[i].set(lit(color.r()), lit(color.g()), lit(color.b()), color.a());
    }
    alpha_ = color.a();
}

void QJPlaneNode::initTextureCoords() {
    textureCoords_.resize(vertexCount());
}

void QJPlaneNode::setAlpha(float opacity) {
    writeAlpha(opacity);
}

void QJPlaneNode::alpha(float factor) {
    // Scales the base opacity and not the current one, so repeated calls do not add up: with a
    // base of 0.8, a factor of 0.5 gives 0.4 each time.
    writeAlpha(baseAlpha_ * factor);
}

bool QJPlaneNode::writeAlpha(float opacity) {
    alpha_ = opacity;
    bool changed = false;
    for (Vec4f& color : colors_) {
        changed = changed || color.a() != opacity;
        color.a() = opacity;
    }
    return changed;
}

void QJPlaneNode::mapVerticesOntoColorMap() {
    if (!colorMap_ || !colorMap_->getTexture()) return;
    initTextureCoords();
    // Without plane data the array is empty, so `planeData_` is not read.
    for (size_t i = 0; i < textureCoords_.size(); ++i) {
        colorMap_->calcTextureCoord(planeData_->vertices[i], textureCoords_[i]);
    }
}

void QJPlaneNode::feedFaceTriangles(QJTriangleFunctor* functor) const {
    if (!functor || !planeData_) return;
    const auto& vertices = planeData_->vertices;
    const auto& indices = planeData_->indices;
    // Leaves out an incomplete last triangle: of seven indices, the walk uses six. Adding to `i`
    // also avoids the unsigned wrap that `size() - 2` would have on an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        functor->intersectFunc(this, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}
