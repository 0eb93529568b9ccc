#pragma once

#include "features/billboards/QJBillboardLayer.h"
#include "scene/layers/QJCoverLayer.h"

/// The facilities of a floor.
class QJFacilityLayer : public QJBillboardLayer, public QJCoverLayer {
public:
    explicit QJFacilityLayer(QJData* data) : QJBillboardLayer(data, QJ_NODE_FACILITY_LAYER) {}

    /// Tests every facility, in child order: one that is hidden or outside its levels still covers others.
    void updateNodesCoverStatus(std::vector<QJNode*>& accepted, int& count) override;
};
