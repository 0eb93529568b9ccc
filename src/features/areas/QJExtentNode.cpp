/*
 * Colours and textures a floor slab. Construction prepares normals, texture coordinates and a
 * default colour; after that, a colour and a colour map displace each other, the last one set
 * deciding useTexture_. Changes reach the renderer through updateRender.
 */
#include "features/areas/QJExtentNode.h"

#include "database/data/areas/QJExtent.h"
#include "features/areas/WallNormals.h"

namespace {

// Climbs from slab to layer to floor to scene. A missing parent at any step makes the rest null
// and the answer false.
bool liesInScene(const QJNode& extent) {
    const QJNode* layer = extent.getParent();
    const QJNode* floor = layer && layer->getType() == QJ_NODE_EXTENT_LAYER ? layer->getParent() : nullptr;
    const QJNode* scene = floor ? floor->getParent() : nullptr;
    return scene && scene->getType() == QJ_NODE_SCENE;
}

}  // namespace

QJExtentNode::QJExtentNode(QJData* data) : QJAreaNode(data), extentData_(dynamic_cast<QJExtent*>(data)) {
    type_ = QJ_NODE_EXTENT;
    QJExtentNode::calcNormals();
    initTextureCoords();
    QJExtentNode::setColor(defaultSolidColor());
}

void QJExtentNode::setColor(const Vec4f& color) {
    QJPlaneNode::setColor(color);
    topColor_ = color;
    useTexture_ = false;
    updateRender();
}

void QJExtentNode::setAlpha(float opacity) {
    topColor_.a() = opacity;
    if (writeAlpha(opacity)) updateRender();
}

void QJExtentNode::alpha(float factor) {
    // Scales the base and not the current opacity, so fading by 0.5 twice still gives half, not a
    // quarter.
    QJExtentNode::setAlpha(baseAlpha_ * factor);
}

void QJExtentNode::setColorMap(QJColorMap* colorMap) {
    QJNode::setColorMap(colorMap);
    useTexture_ = colorMap != nullptr;
    if (!colorMap) return;
    // The coordinates must be ready before the renderer is updated below.
    calcTextureCoords();
    updateRender();
}

void QJExtentNode::calcNormals() {
    if (extentData_) addWallNormals(*extentData_);
}

void QJExtentNode::calcTextureCoords() {
    if (liesInScene(*this)) mapVerticesOntoColorMap();
}
