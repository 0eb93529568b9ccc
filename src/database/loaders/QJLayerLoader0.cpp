/*
 * Parses the WKT text in an item's `geo` field, giving at most one part for an area and the first
 * point for a position.
 */
#include "database/loaders/QJLayerLoader0.h"

#include "QJDataBase/quojin.floor.pb.h"

std::vector<MapRings> QJLayerLoader0::readParts(const GeoItem& item) const {
    std::vector<MapRings> parts;
    if (MapRings rings = wktReader_.singlePolygon(item.geo()); !rings.empty()) parts.push_back(std::move(rings));
    return parts;
}

std::optional<Vec2d> QJLayerLoader0::readPosition(const GeoItem& item) const {
    return wktReader_.firstPoint(item.geo());
}
