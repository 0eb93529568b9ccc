// The database's positions and measures, read from items of either data format.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <geos/geom/Coordinate.h>
#include <geos/geom/Geometry.h>

#include "QJDataBase/quojin.floor.pb.h"
#include "database/PackedGeometry.h"
#include "database/QJDataBaseComplier.h"
#include "foundation/geometry/Planar.h"
#include "foundation/geometry/Segments.h"

using GeoItem = QJDataBaseComplier::GeoItem;

namespace {

/// For the queries, the outline of every part starts at the first value, and an odd end takes its whole point.
int outlineEnd(const GeoItem& item, const GeoItem::IndexInfo& part) {
    // Ends count single values, two to a point, so an odd end of 7 becomes 8 and the fourth point
    // keeps its y. A part without an end, or with one beyond the item's values, gives 0, an
    // outline with no values.
    if (part.idxs().empty() || part.idxs(0) > item.pts_size()) return 0;
    return part.idxs(0) + part.idxs(0) % 2;
}

MapPoints firstPackedOutline(const GeoItem& item) {
    // An item without parts has no first part to read, so it gets an empty outline, which
    // `locateInOutlines` answers as outside.
    return item.idxs().empty() ? MapPoints() : packedPoints(item.pts(), 0, outlineEnd(item, item.idxs(0)));
}

/// Holds the edges of all the readable outlines. A copy of each could take gigabytes for a small file of many parts.
MapPoints longestPackedOutline(const GeoItem& item) {
    const auto isNumber = [](double value) { return std::isfinite(value); };
    // Counts the values before the first infinite or NaN one. Every outline starts at value 0, so
    // an outline that ends later would contain that bad value.
    const auto readable = std::find_if_not(item.pts().begin(), item.pts().end(), isNumber) - item.pts().begin();
    int longest = 0;
    for (const auto& part : item.idxs()) {
        // All outlines are prefixes of one list, so the longest readable one also holds the edges
        // of the shorter ones. With ends 8 and 12 and a NaN at index 9, `readable` is 9: the end 8
        // is kept and 12 is skipped.
        if (const int end = outlineEnd(item, part); end <= readable) longest = std::max(longest, end);
    }
    return packedPoints(item.pts(), 0, longest);
}

/// The even-odd test, with no answer of its own for the border. `pointAt` gives the open ring's points by index.
template <class PointAt>
bool encloses(PointAt pointAt, size_t count, const Vec2d& point) {
    const double x = point.x();
    const double y = point.y();
    bool inside = false;
    for (size_t i = 0; i < count; ++i) {
        const Vec2d a = pointAt(i);
        // The modulo joins the last point to the first, which is why the ring must be open. With a
        // count of 0 the loop body does not run, so there is no division by zero.
        const Vec2d b = pointAt((i + 1) % count);
        // One end must lie strictly below the point and the other at its height or above. A corner
        // shared by a rising pair of edges is thus counted once, and a horizontal edge never
        // passes, which keeps the divisor below from being zero.
        const bool spansY = (a.y() < y && b.y() >= y) || (b.y() < y && a.y() >= y);
        if (!spansY || (a.x() > x && b.x() > x)) continue;
        // Counts the crossings to the left of the point. For the square (0,0), (4,0), (4,4), (0,4)
        // and the point (2,2), the right edge is skipped above, the left edge crosses at x = 0 and
        // flips `inside` once, and the horizontal edges do not span.
        if (a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x()) < x) inside = !inside;
    }
    return inside;
}

template <class Visit>
void forEachEdgeDistance(const std::vector<MapPoints>& outlines, const Vec2d& point, Visit visit) {
    for (const MapPoints& outline : outlines) {
        // The outlines repeat their first point at the end, so no edge has to be added to close
        // them. An outline of fewer than two points gives no visit, and the callers then keep
        // their starting value.
        for (size_t i = 1; i < outline.size(); ++i) {
            Vec2d foot;
            visit(static_cast<float>(pt_distance_to_line(point, outline[i - 1], outline[i], foot)));
        }
    }
}

template <class List>
bool readGeometries(const List& items, const WktReader& reader, std::vector<QJSGeoBase>& out) {
    // Tested before the resize, so that `out` stays as it was when the floor has no such list.
    if (items.empty()) return false;
    out.resize(items.size());
    for (int i = 0; i < items.size(); ++i) {
        out[i].eid = items[i].eid();
        out[i].geom = reader.read(items[i].geo());
        out[i].height = items[i].height();
    }
    return true;
}

}  // namespace

const GeoItem* QJDataBaseComplier::queryLabelGeo(int gid, int eid) const {
    // The index and the list must belong to the same floor and the same layer, since the lookup
    // uses the two together.
    return indexesOf(gid).labelGeos.find(geoOrEmpty(gid).labellayer(), eid);
}

bool QJDataBaseComplier::queryModelGeoByGroupID(std::vector<QJSGeoBase>& out, int gid) const {
    return readGeometries(geoOrEmpty(gid).modellayer(), wktReader_, out);
}

bool QJDataBaseComplier::queryLabelGeoByGroupID(std::vector<QJSGeoBase>& out, int gid) const {
    return readGeometries(geoOrEmpty(gid).labellayer(), wktReader_, out);
}

std::optional<Vec3d> QJDataBaseComplier::positionOf(const GeoItem& item) const {
    if (dataVersion_ == kWktDataVersion) return wktReader_.firstCoordinate(item.geo());
    // With a data version other than these two there is no position, so the coordinate queries
    // answer false and `calcDistancePoint` gives FLT_MAX.
    if (dataVersion_ != kPackedDataVersion) return std::nullopt;
    const auto point = packedFirstPoint(item.pts());
    return point ? std::optional(Vec3d(*point, 0)) : std::nullopt;
}

bool QJDataBaseComplier::readPosition(const GeoItem* item, Vec2d& out) const {
    // Accepting null lets the queries pass the result of an index lookup straight in. `out` is
    // written only once a position is known.
    const auto position = item ? positionOf(*item) : std::nullopt;
    if (!position) return false;
    out.set(position->x(), position->y());
    return true;
}

bool QJDataBaseComplier::queryModelCenterCoordByEID(int gid, int eid, Vec2d& out) const {
    return readPosition(queryLabelGeo(gid, eid), out);
}

bool QJDataBaseComplier::queryModelCenterCoordByEID3(int gid, int eid, Vec3d& out) const {
    const GeoItem* label = queryLabelGeo(gid, eid);
    const auto position = label ? positionOf(*label) : std::nullopt;
    if (!position) return false;
    out = *position;
    return true;
}

bool QJDataBaseComplier::queryFacilityCoordByEID(int gid, int eid, Vec2d& out) const {
    return readPosition(indexesOf(gid).facilityGeos.find(geoOrEmpty(gid).poilayer(), eid), out);
}

bool QJDataBaseComplier::queryExternalModelCenterCoordByEID(int gid, int eid, Vec2d& out) const {
    return readPosition(indexesOf(gid).externalModelGeos.find(geoOrEmpty(gid).externalmodellayer(), eid), out);
}

bool QJDataBaseComplier::queryExternalModelCenterCoordByFID(int gid, const std::string& fid, Vec2d& out) const {
    const auto& geoItems = geoOrEmpty(gid).externalmodellayer();
    const auto& bizItems = bizOrEmpty(gid).externalmodellayer();
    // The `fid` is only compared in the business list while the position comes from the geometry
    // list, and the two are paired by index. With different lengths the pairing cannot be relied
    // on, so nothing is answered.
    if (geoItems.size() != bizItems.size()) return false;
    for (int i = 0; i < bizItems.size(); ++i) {
        // The first item with this `fid` decides: if it has no position the answer is false, and
        // later items are not tried.
        if (bizItems[i].fid() == fid) return readPosition(&geoItems[i], out);
    }
    return false;
}

std::vector<MapPoints> QJDataBaseComplier::outlinesOf(const GeoItem& item) const {
    std::vector<MapPoints> outlines;
    if (dataVersion_ == kWktDataVersion) {
        outlines.push_back(wktReader_.firstOutline(item.geo()));
    } else if (dataVersion_ == kPackedDataVersion) {
        outlines.push_back(firstPackedOutline(item));
        // The first outline must stay that of the first part, because `locateInOutlines` looks
        // only at the front one. The second serves the distances to the other parts; with a single
        // part it would add no edge. Edges held twice do not change a minimum or maximum.
        if (item.idxs_size() > 1) outlines.push_back(longestPackedOutline(item));
    }
    return outlines;
}

MapPoints QJDataBaseComplier::footprintOf(const GeoItem& item) const {
    MapPoints footprint;
    if (dataVersion_ == kWktDataVersion) {
        footprint = withoutClosingPoint(wktReader_.points(item.geo()));
    } else if (dataVersion_ == kPackedDataVersion) {
        footprint = withoutClosingPoint(firstPackedOutline(item));
    }
    // A geometry of one point is empty once its last point is dropped, so it arrives here and gets
    // that point back as its position.
    if (Vec2d position; footprint.empty() && readPosition(&item, position)) footprint.push_back(position);
    return footprint;
}

float QJDataBaseComplier::distanceToOutlines(const std::vector<MapPoints>& outlines, const Vec2d& point) {
    float nearest = FLT_MAX;
    forEachEdgeDistance(outlines, point, [&](float distance) { nearest = std::min(nearest, distance); });
    return nearest;
}

unsigned QJDataBaseComplier::locateInOutlines(const std::vector<MapPoints>& outlines, const Vec2d& point) const {
    // The test for an empty outline must come first, as `size() - 1` below would wrap around to a
    // huge count.
    if (outlines.empty() || outlines.front().empty()) return kOutsideRing;
    const MapPoints& outline = outlines.front();
    // Leaves out the repeated closing point: a square is stored as 5 points and has 4 corners.
    const auto corners = static_cast<unsigned>(outline.size() - 1);
    if (dataVersion_ == kPackedDataVersion) return ptInPolygon2d(outline, point, corners);
    return encloses([&](size_t i) { return outline[i]; }, corners, point) ? kInsideRing : kOutsideRing;
}

float QJDataBaseComplier::calcDistancePolygon(const GeoItem& item, const Vec2d& point) const {
    return distanceToOutlines(outlinesOf(item), point);
}

float QJDataBaseComplier::calcDistancePolygonFar(const GeoItem& item, const Vec2d& point) const {
    // FLT_MIN is the smallest positive normal float, not a negative number, so an item whose edges
    // are all at distance 0 also gives FLT_MIN.
    float farthest = FLT_MIN;
    forEachEdgeDistance(outlinesOf(item), point, [&](float distance) { farthest = std::max(farthest, distance); });
    return farthest;
}

float QJDataBaseComplier::calcDistancePoint(const GeoItem& item, const Vec2d& point) const {
    Vec2d position;
    return readPosition(&item, position) ? static_cast<float>((position - point).length()) : FLT_MAX;
}

unsigned QJDataBaseComplier::ptInGeo(const GeoItem& item, const Vec2d& point) const {
    return locateInOutlines(outlinesOf(item), point);
}

bool QJDataBaseComplier::ptInPolygonCoordinate(const std::vector<geos::geom::Coordinate>* ring, const Vec2d& point,
                                               unsigned count) {
    if (!ring) return false;
    const auto pointAt = [ring](size_t i) { return Vec2d((*ring)[i].x, (*ring)[i].y); };
    // The cap keeps a `count` that is too large from reading past the ring. A repeated closing
    // coordinate may be counted or not: it only adds an edge of no length, which crosses nothing,
    // so 4 and 5 give the same answer for a closed square.
    return encloses(pointAt, std::min<size_t>(count, ring->size()), point);
}
