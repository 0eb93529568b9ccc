/*
 * Turns a picture, given as pixels or by name, into an image marker on the layer. Map coordinates
 * are converted first, and a failed conversion ends the call before any node is made. Both kinds
 * of picture then meet in addImage, which wraps them in point data, has the node made from that
 * and hands it to addMarker.
 */
#include "features/markers/QJPointImageLayer.h"

#include "database/data/points/QJPointImage.h"
#include "features/markers/QJPointImageNode.h"
#include "scene/QJNodeCreator.h"

int QJPointImageLayer::addPointImageNodeByMapCoord(const char* name, const unsigned char* pixels, int width, int height,
                                                   const Vec2d& mapCoord) {
    const auto position = toLayerCoord(mapCoord);
    // Markers made from pixels do not follow the map scale.
    return pixels && position ? addImage(newMarkerImage(pixels, width, height, name), *position, false) : kNoMarker;
}

int QJPointImageLayer::addPointImageNodeByMapCoord(const char* name, const Vec2d& mapCoord, bool followMapScale) {
    const auto position = toLayerCoord(mapCoord);
    return position ? addNamedImage(name, *position, followMapScale) : kNoMarker;
}

int QJPointImageLayer::addPointImageNodeByLayerCoord(const char* name, const Vec3f& layerCoord) {
    return addNamedImage(name, layerCoord, false);
}

int QJPointImageLayer::addNamedImage(const char* name, const Vec3d& position, bool followMapScale) {
    return name && *name ? addImage(QJDataRef<QJImage>(new QJImage(name)), position, followMapScale) : kNoMarker;
}

int QJPointImageLayer::addImage(const QJDataRef<QJImage>& image, const Vec3d& position, bool followMapScale) {
    const QJDataRef<QJPointImage> data(new QJPointImage);
    data->addImage(image.get());
    data->position = position;
    auto marker = QJCreateNodeAs<QJPointImageNode>(data.get());
    // Set before addMarker, which already computes the render matrix and prepares the marker for
    // drawing.
    marker->_setFollowMapScale(followMapScale);
    return addMarker(std::move(marker));
}
