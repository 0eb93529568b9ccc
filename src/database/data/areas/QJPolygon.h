#pragma once

#include <string>

#include "database/data/areas/QJPlane.h"

/// A flat coloured area, from the map or from the host.
class QJPolygon : public QJPlane {
public:
    QJPolygon() : QJPlane(QJ_DATA_POLYGON) {}

    bool triangulateProcess() { return triangulateFlat(); }

    void calcBoundingBox() override { growBoxOverVertices(); }

    std::string fid;
    std::string name;
    std::string ename;
    int type = kNoBusinessType;
    /// In map units.
    float height = kNoHeight;
};
