#pragma once

#include <memory>

#include "features/lines/QJLineNode.h"
#include "scene/QJNodeGroup.h"

/// One leg of a route: two lines over the same points, each in a style of its own. The front one shows what lies ahead
/// of a moving anchor, the back one what has been passed. Without both, its operations do nothing.
class QJTraceLineNode : public QJNodeGroup {
public:
    QJTraceLineNode();

    /// Makes the two its children, in place of any others. Does nothing unless both are given.
    void setLineNode(std::unique_ptr<QJLineNode> front, std::unique_ptr<QJLineNode> back);
    [[nodiscard]] QJLineNode* getFrontLineNode() const { return front_; }
    [[nodiscard]] QJLineNode* getBackLineNode() const { return back_; }
    [[nodiscard]] bool hasBothHalves() const { return front_ && back_; }

    // The anchor does not move before the line's first draw.

    /// `point` is in scene coordinates.
    void updateAnchorPoint(const Vec3f& point);
    /// The anchor stays where it is if the point cannot be placed on the floor with this data id.
    void updateAnchorPoint(int gid, const Vec3f& mapPoint);
    void atTraceBegin();
    void atTraceEnd();

protected:
    void onChildRemoved(QJNode& child) override;

private:
    template <class Action>
    void forBothHalves(Action action);

    QJLineNode* front_ = nullptr;
    QJLineNode* back_ = nullptr;
};
