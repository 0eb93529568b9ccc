/*
 * Collects a region's lifts of one type as borrowed pointers; the offset stays on the stored lifts
 * and accumulates over calls.
 */
#include "navigation/graph/QJNaviExtentNode.h"

std::vector<QJNaviLiftNode*> QJNaviExtentNode::queryLifts(QJNaviLiftType type, double offset) {
    std::vector<QJNaviLiftNode*> found;
    for (const auto& lift : lifts) {
        if (lift->getLiftType() != type) continue;
        lift->cost = static_cast<float>(lift->cost + offset);
        found.push_back(lift.get());
    }
    return found;
}
