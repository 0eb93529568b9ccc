#pragma once

#include "database/loaders/QJDataConverter.h"
#include "database/loaders/QJLayerLoader.h"

/// Reads the shapes of data format 2 from their packed coordinates. An item without `idxs` has no shape.
class QJLayerLoader1 : public QJLayerLoader {
public:
    [[nodiscard]] std::vector<MapRings> readParts(const GeoItem& item) const override;
    [[nodiscard]] std::optional<Vec2d> readPosition(const GeoItem& item) const override;
};

class QJDataConverter1 : public QJDataConverter {
public:
    QJDataConverter1() : QJDataConverter(std::make_unique<QJLayerLoader1>()) {}

    [[nodiscard]] bool isSupporting(int version) const override { return version == kPackedDataVersion; }
};
