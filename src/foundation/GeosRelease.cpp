/*
 * Deletes GEOS objects here, where their full types are included; the header only declares them.
 */
#include "foundation/GeosRelease.h"

#include <utility>

#include <geos/geom/CoordinateSequence.h>
#include <geos/geom/Geometry.h>

void deleteCoordinateSequence(geos::geom::CoordinateSequence** sequence) {
    if (sequence) delete std::exchange(*sequence, nullptr);
}

void deleteGeoGeometry(geos::geom::Geometry* geometry) {
    delete geometry;
}
