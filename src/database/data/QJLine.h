#pragma once

#include <vector>

#include "database/data/QJData.h"

/// A polyline that the host adds.
class QJLine : public QJData {
public:
    QJLine() : QJData(QJ_DATA_LINE) {}

    std::vector<Vec3f> points;
    /// The number of points at first; after the line is smoothed, the number that simplification left.
    int pointCount = 0;
};
