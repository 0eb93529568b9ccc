#pragma once

#include <memory>
#include <optional>
#include <string>

#include "database/MapFormat.h"

namespace geos::geom {
class Geometry;
}

/// The engine's one reader of WKT text, the geometry of data format 1. It never throws: text that is malformed, is
/// nested too deeply or has an x or y that is not finite yields no geometry. Each thread may use a reader of its own.
class WktReader {
public:
    WktReader();
    ~WktReader();

    /// Null for no geometry. The geometry may outlive the reader.
    [[nodiscard]] std::unique_ptr<geos::geom::Geometry> read(const std::string& text) const;

    /// Every coordinate of any kind of geometry, in order; empty for no geometry.
    [[nodiscard]] MapPoints points(const std::string& text) const;

    /// The first coordinate of any kind of geometry. Its z is NaN when the text gives none.
    [[nodiscard]] std::optional<Vec3d> firstCoordinate(const std::string& text) const;
    [[nodiscard]] std::optional<Vec2d> firstPoint(const std::string& text) const;

    /// The rings of a MULTIPOLYGON of exactly one polygon, closed as stored and without its empty holes. Empty for
    /// anything else, a plain POLYGON and an empty outline included.
    [[nodiscard]] MapRings singlePolygon(const std::string& text) const;

    /// The closed outline of the first polygon of a MULTIPOLYGON, however many follow; empty for anything else.
    [[nodiscard]] MapPoints firstOutline(const std::string& text) const;

private:
    struct Geos;
    std::unique_ptr<Geos> geos_;
};
