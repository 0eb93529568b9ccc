/*
 * Lets records with a uniquely owned geometry be copied, moved and destroyed, here where the GEOS
 * type is complete.
 */
#include "database/QueryRecords.h"

#include <geos/geom/Geometry.h>

QJSGeoBase::QJSGeoBase() = default;

QJSGeoBase::QJSGeoBase(const QJSGeoBase& other)
    : eid(other.eid), geom(other.geom ? other.geom->clone() : nullptr), height(other.height) {}

QJSGeoBase::QJSGeoBase(QJSGeoBase&& other) noexcept = default;

QJSGeoBase& QJSGeoBase::operator=(const QJSGeoBase& other) {
    // The clone is finished before the old geometry goes, so self-assignment works and a throwing
    // clone changes nothing.
    return *this = QJSGeoBase(other);
}

QJSGeoBase& QJSGeoBase::operator=(QJSGeoBase&& other) noexcept = default;

QJSGeoBase::~QJSGeoBase() = default;

void QJSGeoBase::releaseGeom() {
    geom.reset();
}
