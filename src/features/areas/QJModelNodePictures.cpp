/*
 * Prepares the geometry and textures for the pictures of a model node: a flat quad over the roof
 * for each image placement, and a texture spread over the whole model while it is selected. For
 * the quads, initModeImageElements builds the vertices first, because the indices and texture
 * coordinates take their count from imageVertices_. The theme picture has to be loaded before
 * that. For the selected look, initSelectedThemeImageTexture has to run before
 * initSelectedTextureCoords, which scales by the texture size set there.
 */
#include <algorithm>
#include <utility>

#include "database/data/areas/QJModel.h"
#include "database/data/pictures/QJImage.h"
#include "features/areas/QJModelNode.h"
#include "features/areas/ThemePicture.h"
#include "scene/QJTextureNode.h"
#include "view/theme/QJTheme.h"

namespace {

/// How far a picture floats above its roof, in scene units.
constexpr float kPictureLift = 200;

constexpr size_t kCornerCount = QJTextureNode::kCornerCount;
// The two triangles share the edge from bottom left to top right, and both run the same way round.
constexpr int kQuadTriangles[] = {QJTextureNode::kTopLeft,    QJTextureNode::kBottomLeft,  QJTextureNode::kTopRight,
                                  QJTextureNode::kBottomLeft, QJTextureNode::kBottomRight, QJTextureNode::kTopRight};

// Adds one quad in the order top left, bottom left, top right, bottom right. This must agree with
// the corner constants of QJTextureNode, since the indices and texture coordinates pick the
// vertices by them.
void appendCorners(const QJModelImageParameter& placement, float z, std::vector<Vec3f>& corners) {
    const Quat turn(toRadians(placement.angle), kAxisZ);
    // Half the width, as the corners are measured from the centre: a picture 10 map units wide
    // reaches 5 map units to either side.
    const Vec3f right = unitVector(turn * kAxisX) * (placement.width * kSceneUnitsPerMapUnit / 2);
    const Vec3f up = unitVector(turn * kAxisY) * (placement.height * kSceneUnitsPerMapUnit / 2);
    const Vec3f centre(static_cast<float>(placement.x), static_cast<float>(placement.y), z);
    corners.insert(corners.end(), {centre - right + up, centre - right - up, centre + right + up, centre + right - up});
}

/// Where each vertex comes to lie when the walls are swung up around the roof's edges.
std::vector<Vec3f> foldedOutVertices(const QJModel& model) {
    // Takes the first vertexCount vertices, so the model must hold at least that many.
    std::vector<Vec3f> folded(model.vertices.begin(), model.vertices.begin() + model.vertexCount);
    // A model may have fewer normals than vertices; those without one stay where they are.
    const size_t count = std::min(folded.size(), model.normals.size());
    // The second half of the vertices is moved outwards: of 8 vertices, 4 to 7 move by the extrude
    // height along their normals, and 0 to 3 keep their places.
    for (size_t base = folded.size() / 2; base < count; ++base)
        folded[base] += model.normals[base] * model.extrudeHeight;
    return folded;
}

}  // namespace

void QJModelNode::initThemeImageTexture() {
    const auto* style = dynamic_cast<const QJModelTheme*>(theme_);
    // A picture that is already there is kept, even if the theme now names another one.
    if (style && !style->imageName.empty() && !themeImage_) themeImage_ = loadThemePicture(style->imageName);
}

void QJModelNode::initSelectedThemeImageTexture() {
    const auto* style = dynamic_cast<const QJModelTheme*>(selectedTheme_);
    if (!style || style->textureName.empty()) return;
    // The picture is loaded once, but the size below is taken from the theme on every call.
    if (!selectedTexture_) selectedTexture_ = loadThemePicture(style->textureName);
    selectedTextureSize_ = style->textureSize;
}

void QJModelNode::initModeImageElements() {
    // The flag is set even if there is no picture yet, so the first call settles the matter and
    // later ones do nothing.
    if (std::exchange(imageElementsBuilt_, true) || !themeImage_) return;
    initImageVertices();
    initImageIndices();
    initImageTextureCoords();
}

void QJModelNode::initImageVertices() {
    imageVertices_.clear();
    if (!modelData_ || modelData_->vertexCount == 0) return;
    // The first vertex gives the height for all pictures, so they lie in one plane.
    const float z = modelData_->vertices.front().z() + kPictureLift;
    for (const QJModelImageParameter& placement : imageParameters_) appendCorners(placement, z, imageVertices_);
}

void QJModelNode::initImageIndices() {
    imageIndices_.clear();
    for (size_t first = 0; first < imageVertices_.size(); first += kCornerCount) {
        // Moves the corner numbers on to the current quad: the second one starts at vertex 4, so
        // its corner 1 becomes index 5. Indices of 16 bits reach as far as 16384 quads.
        for (const int corner : kQuadTriangles) imageIndices_.push_back(static_cast<uint16_t>(first + corner));
    }
}

void QJModelNode::initImageTextureCoords() {
    if (!themeImage_) return;
    const auto coords = QJTextureNode::cornerTextureCoords(*themeImage_);
    imageTextureCoords_.resize(imageVertices_.size());
    // The corner coordinates repeat from quad to quad: vertex 5 gets those of corner 1.
    for (size_t i = 0; i < imageTextureCoords_.size(); ++i) imageTextureCoords_[i] = coords[i % kCornerCount];
}

// Lays the texture over the unfolded model as seen from above, so that the walls get their own
// strip of it instead of a smeared edge. The list stays empty if there is nothing to cover.
void QJModelNode::initSelectedTextureCoords() {
    selectedTextureCoords_.clear();
    if (!modelData_ || modelData_->vertexCount == 0) return;

    const std::vector<Vec3f> folded = foldedOutVertices(*modelData_);
    BoundingBox box;
    for (const Vec3f& point : folded) box.expandBy(point);
    // Both axes are divided by the longer side, which keeps the texture from being stretched.
    const float size = std::max(box.xMax() - box.xMin(), box.yMax() - box.yMin());
    // Written as a negation so that NaN is turned away along with zero, before the division below.
    if (!(size > 0)) return;

    selectedTextureCoords_.reserve(folded.size());
    for (const Vec3f& point : folded) {
        const Vec2f fromCorner(point.x() - box.xMin(), point.y() - box.yMin());
        // In a box of 300 by 200, the far corner gets 1 times the texture size across and 0.67
        // times along.
        selectedTextureCoords_.push_back(fromCorner / size * selectedTextureSize_);
    }
}
