#pragma once

#include <string>

#include "database/data/QJDataGroup.h"

/// One floor; its children are its layers.
class QJLayerGroup : public QJDataGroup {
public:
    QJLayerGroup() : QJDataGroup(QJ_DATA_LAYER_GROUP, BoxUpdate::kAtOnce) {}

    int gid = kNoId;
    std::string gname;
    std::string alias;
    /// In map units; also the height of each layer that has none of its own.
    float height = 0;
    std::string desc;
};
