/*
 * Turns WKT text into GEOS geometry and that into plain points and rings. The public queries all
 * go through `read`, which rejects empty or deeply nested text, parses under a lock and drops
 * geometry with a non-finite x or y, so the queries need only test for null. The ring queries then
 * pick the first member of a multipolygon, while the others accept any kind of geometry.
 */
#include "database/WktReader.h"

#include <exception>
#include <mutex>

#include <geos/geom/CoordinateFilter.h>
#include <geos/geom/CoordinateSequence.h>
#include <geos/geom/GeometryFactory.h>
#include <geos/geom/LinearRing.h>
#include <geos/geom/Polygon.h>
#include <geos/geom/PrecisionModel.h>
#include <geos/io/WKTReader.h>

using geos::geom::Coordinate;
using geos::geom::Geometry;
using geos::geom::Polygon;

namespace {

constexpr int kSrid = 10;

/// GEOS recurses once for each open parenthesis, so a text could otherwise overflow the stack.
constexpr int kMaxOpenParentheses = 32;

// Tracks the depth, not the number of parentheses: "(()())" reaches 2. The 33rd one open at the
// same time rejects the text before GEOS sees it. A stray closing one does not push the depth
// below zero, where it would hide later nesting.
bool isNestedTooDeeply(const std::string& text) {
    int open = 0;
    for (const char character : text) {
        if (character == '(' && ++open > kMaxOpenParentheses) return true;
        if (character == ')' && open > 0) --open;
    }
    return false;
}

/// GEOS switches the locale of the whole process for each text. Two threads that did so at once, say one that searches
/// and one that loads, would read a freed locale name or leave the wrong locale behind.
std::unique_ptr<Geometry> readOneAtATime(const geos::io::WKTReader& reader, const std::string& text) {
    // Static, so one mutex serves every `WktReader`, although each has its own GEOS reader.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return reader.read(text);
}

// Adapts a callable to the GEOS filter interface. The filter refers to the local `visit`, which
// outlives the walk. Only x and y are passed on.
template <class Visit>
void forEachPoint(const Geometry& geometry, Visit visit) {
    struct Filter : geos::geom::CoordinateFilter {
        explicit Filter(Visit& visitor) : visitPoint(visitor) {}
        void filter_ro(const Coordinate* coordinate) override { visitPoint(Vec2d(coordinate->x, coordinate->y)); }
        Visit& visitPoint;
    } filter(visit);
    geometry.apply_ro(&filter);
}

bool hasOnlyFinitePoints(const Geometry& geometry) {
    bool finite = true;
    // The walk cannot stop early, so the flag stays false once any point fails. A NaN z does not
    // matter here.
    forEachPoint(geometry, [&](const Vec2d& point) { finite = finite && isFinite(point); });
    return finite;
}

MapPoints pointsOf(const Geometry& geometry) {
    MapPoints points;
    points.reserve(geometry.getNumPoints());
    forEachPoint(geometry, [&](const Vec2d& point) { points.push_back(point); });
    return points;
}

/// Null unless `geometry` is a multipolygon with a member.
const Polygon* firstPolygonOf(const Geometry* geometry) {
    if (!geometry || geometry->getGeometryTypeId() != geos::geom::GEOS_MULTIPOLYGON) return nullptr;
    return geometry->getNumGeometries() == 0 ? nullptr : dynamic_cast<const Polygon*>(geometry->getGeometryN(0));
}

}  // namespace

// The order of the members matters: the factory is built from the precision model and the reader
// from the factory, and members are initialized in the order of declaration.
struct WktReader::Geos {
    geos::geom::PrecisionModel precisionModel;
    /// Geometries count their factory, which goes with the last of them.
    geos::geom::GeometryFactory::Ptr geometryFactory = geos::geom::GeometryFactory::create(&precisionModel, kSrid);
    geos::io::WKTReader reader{*geometryFactory};
};

WktReader::WktReader() : geos_(std::make_unique<Geos>()) {}

WktReader::~WktReader() = default;

std::unique_ptr<Geometry> WktReader::read(const std::string& text) const {
    if (text.empty() || isNestedTooDeeply(text)) return nullptr;
    try {
        auto geometry = readOneAtATime(geos_->reader, text);
        return geometry && hasOnlyFinitePoints(*geometry) ? std::move(geometry) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

MapPoints WktReader::points(const std::string& text) const {
    const auto geometry = read(text);
    return geometry ? pointsOf(*geometry) : MapPoints();
}

std::optional<Vec3d> WktReader::firstCoordinate(const std::string& text) const {
    const auto geometry = read(text);
    // "POINT EMPTY" is valid text and gives a geometry without coordinates, for which `getAt(0)`
    // would read past the end.
    if (!geometry || geometry->isEmpty()) return std::nullopt;
    const Coordinate first = geometry->getCoordinates()->getAt(0);
    return Vec3d(first.x, first.y, first.z);
}

std::optional<Vec2d> WktReader::firstPoint(const std::string& text) const {
    const auto coordinate = firstCoordinate(text);
    if (!coordinate) return std::nullopt;
    return Vec2d(coordinate->x(), coordinate->y());
}

MapRings WktReader::singlePolygon(const std::string& text) const {
    const auto geometry = read(text);
    const Polygon* polygon = firstPolygonOf(geometry.get());
    // A non-null `polygon` implies a non-null `geometry`, so the count is read last.
    if (!polygon || polygon->isEmpty() || geometry->getNumGeometries() != 1) return {};

    MapRings rings;
    // The outline is always ring 0 and the holes follow in stored order.
    rings.push_back(pointsOf(*polygon->getExteriorRing()));
    for (size_t i = 0; i < polygon->getNumInteriorRing(); ++i) {
        const Geometry& hole = *polygon->getInteriorRingN(i);
        if (!hole.isEmpty()) rings.push_back(pointsOf(hole));
    }
    return rings;
}

MapPoints WktReader::firstOutline(const std::string& text) const {
    const auto geometry = read(text);
    const Polygon* polygon = firstPolygonOf(geometry.get());
    return polygon ? pointsOf(*polygon->getExteriorRing()) : MapPoints();
}
