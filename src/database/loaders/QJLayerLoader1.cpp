/*
 * Takes shapes from an item's number arrays, leaving areas to `packedParts` and checking point
 * items here.
 */
#include "database/loaders/QJLayerLoader1.h"

#include <algorithm>
#include <cmath>

#include "QJDataBase/quojin.floor.pb.h"
#include "database/PackedGeometry.h"

std::vector<MapRings> QJLayerLoader1::readParts(const GeoItem& item) const {
    return packedParts(item, PartStart::kAfterPreviousPart);
}

std::optional<Vec2d> QJLayerLoader1::readPosition(const GeoItem& item) const {
    const auto isNumber = [](double value) { return std::isfinite(value); };
    // One NaN or infinity anywhere in `pts` rejects the item, even outside the first point.
    if (item.idxs().empty() || !std::all_of(item.pts().begin(), item.pts().end(), isNumber)) return std::nullopt;
    return packedFirstPoint(item.pts());
}
