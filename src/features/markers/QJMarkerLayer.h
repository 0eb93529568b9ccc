#pragma once

#include <memory>

#include "features/billboards/QJBillboardLayer.h"

/// What an operation that adds a marker gives in place of the new child's index when it adds none.
inline constexpr int kNoMarker = -1;

/// A layer to which the host adds markers between frames.
class QJMarkerLayer : public QJBillboardLayer {
public:
    /// Also computes the billboard matrix.
    void initRenderMatrix() override;

protected:
    using QJBillboardLayer::QJBillboardLayer;

    /// Appends a marker, ready to be drawn, and gives its index.
    int addMarker(std::unique_ptr<QJNode> marker);
};
