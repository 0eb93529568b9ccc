#pragma once

#include "database/data/points/QJLabel.h"

/// A label laid along an area.
class QJPolygonLabel : public QJLabel {
public:
    QJPolygonLabel() : QJLabel(QJ_DATA_POLYGON_LABEL) {}

    float width = -FLT_MAX;
    float angle = 0;
};
