/*
 * Picks the overlay nodes under a screen point: support admits visible nodes, accept keeps those
 * of the type derived from the flags, and intersect collects those whose box contains the point.
 */
#include "scene/picking/QJHUDIntersector.h"

#include "scene/QJNode.h"

uint64_t convertHUDIntersectorTypeToNodeType(uint64_t flags) {
    return (flags & kPickCompass) != 0 ? uint64_t{QJ_NODE_COMPASS} : 0;
}

QJHUDIntersector::QJHUDIntersector(const Vec2f& point, uint64_t flags)
    : point_(point), nodeType_(convertHUDIntersectorTypeToNodeType(flags)) {}

bool QJHUDIntersector::support(QJNode* node) {
    return node && node->getVisible();
}

void QJHUDIntersector::accept(QJNode* node) {
    if (node && (node->getType() & nodeType_) != 0) intersect(node);
}

void QJHUDIntersector::intersect(QJNode* node) {
    if (!node) return;
    const BoundingBox& box = node->getBoundingBox();
    // The point borrows the box's own lowest z, so x and y alone decide.
    if (box.contains(Vec3f(point_, box.zMin()))) result.push_back(node);
}
