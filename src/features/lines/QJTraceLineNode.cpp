/*
 * Keeps the two halves of a route line in step by passing every anchor move to both. The halves
 * are owned as children, and the plain pointers to them are cleared when a child is removed.
 */
#include "features/lines/QJTraceLineNode.h"

#include "scene/QJNodeCoordConversion.h"
#include "view/QJView.h"

QJTraceLineNode::QJTraceLineNode() {
    type_ = QJ_NODE_TRACE_LINE;
}

void QJTraceLineNode::setLineNode(std::unique_ptr<QJLineNode> front, std::unique_ptr<QJLineNode> back) {
    // If only one half is given, it is destroyed on return, since the parameters own their nodes.
    if (!front || !back) return;
    // Has to precede the adoption, or it would delete the new halves as well.
    deleteAll();
    front_ = adoptNode(std::move(front));
    back_ = adoptNode(std::move(back));
    front_->setTraceLineType(QJTraceLineType::kFront);
    back_->setTraceLineType(QJTraceLineType::kBack);
}

template <class Action>
void QJTraceLineNode::forBothHalves(Action action) {
    if (!hasBothHalves()) return;
    action(*front_);
    action(*back_);
}

void QJTraceLineNode::updateAnchorPoint(const Vec3f& point) {
    forBothHalves([&](QJLineNode& half) { half.updateAnchorPoint(point); });
}

void QJTraceLineNode::updateAnchorPoint(int gid, const Vec3f& mapPoint) {
    // A copy, because the conversion writes its result in place.
    Vec3f point = mapPoint;
    if (view_ && QJConvertMapCoordToLayerGroupNodeCoord(view_->findFloor(gid), point)) updateAnchorPoint(point);
}

void QJTraceLineNode::atTraceBegin() {
    forBothHalves([](QJLineNode& half) { half.atTraceBegin(); });
}

void QJTraceLineNode::atTraceEnd() {
    forBothHalves([](QJLineNode& half) { half.atTraceEnd(); });
}

void QJTraceLineNode::onChildRemoved(QJNode& child) {
    if (&child == front_) front_ = nullptr;
    if (&child == back_) back_ = nullptr;
}
