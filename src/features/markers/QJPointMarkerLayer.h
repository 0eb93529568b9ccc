#pragma once

#include <optional>

#include "features/markers/QJMarkerLayer.h"

/// What a floor's layers of image markers and of text markers share. They take no part in the floor's cover pass.
class QJPointMarkerLayer : public QJMarkerLayer {
public:
    /// Hides each marker that overlaps an earlier one of this layer on screen, or lies off screen.
    void updateNodesCoverStatus();

protected:
    using QJMarkerLayer::QJMarkerLayer;

    /// The point on the floor, in the layer's frame; nothing if the floor cannot convert it.
    [[nodiscard]] std::optional<Vec3d> toLayerCoord(const Vec2d& mapCoord);
};
