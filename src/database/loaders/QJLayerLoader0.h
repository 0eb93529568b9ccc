#pragma once

#include "database/WktReader.h"
#include "database/loaders/QJDataConverter.h"
#include "database/loaders/QJLayerLoader.h"

/// Reads the shapes of data format 1 from their WKT text. An area must be a MULTIPOLYGON of one polygon.
class QJLayerLoader0 : public QJLayerLoader {
public:
    [[nodiscard]] std::vector<MapRings> readParts(const GeoItem& item) const override;
    [[nodiscard]] std::optional<Vec2d> readPosition(const GeoItem& item) const override;

private:
    WktReader wktReader_;
};

class QJDataConverter0 : public QJDataConverter {
public:
    QJDataConverter0() : QJDataConverter(std::make_unique<QJLayerLoader0>()) {}

    [[nodiscard]] bool isSupporting(int version) const override { return version == kWktDataVersion; }
};
