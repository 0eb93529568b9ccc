#pragma once

namespace geos::geom {
class CoordinateSequence;
class Geometry;
}  // namespace geos::geom

/// Deletes the sequence, if there is one, and sets the caller's pointer to null.
void deleteCoordinateSequence(geos::geom::CoordinateSequence** sequence);

/// Deletes the geometry, which may be null.
void deleteGeoGeometry(geos::geom::Geometry* geometry);
