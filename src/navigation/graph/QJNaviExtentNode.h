#pragma once

#include <memory>
#include <vector>

#include "navigation/graph/QJNaviNode.h"

class QJNaviObstruct;
class QJNaviZone;

/// A copy of a floor graph's lift node, as one of a region's lifts.
class QJNaviLiftNode : public QJNaviNode {
public:
    explicit QJNaviLiftNode(QJNaviNode* node) : QJNaviNode(node), sourceNode(node) {}

    [[nodiscard]] int getGroupId() const { return groupId_; }
    void setGroupId(int groupId) { groupId_ = groupId; }

    [[nodiscard]] int getLiftId() const { return liftId_; }
    void setLiftId(int liftId) { liftId_ = liftId; }

    /// Ranks the lift during one query; lower is better.
    float cost = 0;
    /// The zone of its floor that holds the lift, if any.
    const QJNaviZone* zone = nullptr;
    NaviNodeRef sourceNode;

private:
    int liftId_ = 0;
    int groupId_ = 0;
};

/// A region of a floor, as a node of the outline graph over which routes across floors are planned.
class QJNaviExtentNode : public QJNaviNode {
public:
    using QJNaviNode::QJNaviNode;

    /// The lifts of one type, after adding `offset` to the cost of each.
    std::vector<QJNaviLiftNode*> queryLifts(QJNaviLiftType type, double offset);

    int extentId = 0;
    int groupId = 0;
    std::vector<std::unique_ptr<QJNaviLiftNode>> lifts;
    /// Belongs to the floor's graph.
    const QJNaviObstruct* obstruct = nullptr;
};
