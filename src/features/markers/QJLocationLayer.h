#pragma once

#include "features/markers/QJMarkerLayer.h"

/// The scene's layer of location markers, which is drawn last and over everything else.
class QJLocationLayer : public QJMarkerLayer {
public:
    QJLocationLayer() : QJMarkerLayer(nullptr, QJ_NODE_LOCATION_LAYER) {}

    /// Adds a marker at the scene's origin and gives its index, or `kNoMarker` without a dome. The names are those of
    /// the host's built-in pictures.
    int addLocationNode(const char* domeName, const char* pointerName);

    /// Faces the camera, but leaves the zoom to the markers.
    void updateBillboardMatrix() override;
};
