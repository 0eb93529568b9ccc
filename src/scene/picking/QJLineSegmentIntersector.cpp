/*
 * Finds the triangles that a segment crosses and puts the hits in picking order. The constructor
 * and setLineSegment hand the segment to the triangle intersector. accept filters visited nodes by
 * type and pickable flag, and intersect checks the box before a node feeds in its triangles. The
 * hits gather in the triangle intersector, nearest first, until
 * getTriangleIntersectionsByDisplayOrder regroups them by floor. One table, kPickableKinds, ties
 * the flags to node types and also sets the order within a floor.
 */
#include "scene/picking/QJLineSegmentIntersector.h"

#include <algorithm>
#include <iterator>

#include "scene/layers/QJLayerGroupNode.h"

namespace {

struct PickableKind {
    QJPickFlag flag;
    QJNodeType node;
    QJNodeType layer;
};

/// In display order.
constexpr PickableKind kPickableKinds[] = {
    {kPickLocations, QJ_NODE_LOCATION, QJ_NODE_LOCATION_LAYER},
    {kPickPointTexts, QJ_NODE_POINT_TEXT, QJ_NODE_POINT_TEXT_LAYER},
    {kPickPointImages, QJ_NODE_POINT_IMAGE, QJ_NODE_POINT_IMAGE_LAYER},
    {kPickFacilities, QJ_NODE_FACILITY, QJ_NODE_FACILITY_LAYER},
    {kPickLabels, QJ_NODE_LABEL, QJ_NODE_LABEL_LAYER},
    {kPickExternalModels, QJ_NODE_EXTERNAL_MODEL, QJ_NODE_EXTERNAL_MODEL_LAYER},
    {kPickModels, QJ_NODE_MODEL, QJ_NODE_MODEL_LAYER},
    {kPickExtents, QJ_NODE_EXTENT, QJ_NODE_EXTENT_LAYER},
};

constexpr uint64_t kPickableNodeTypes = [] {
    uint64_t types = 0;
    for (const PickableKind& kind : kPickableKinds) types |= kind.node;
    return types;
}();

/// Outweighs every display order.
constexpr int kWeightPerFloor = 100;

/// Keeps a clipped end just outside the box, so that rounding cannot lose a hit.
constexpr double kClipSlack = 1e-6;

/// Cuts the segment down to the part that lies within the box along one axis. False if there is none.
bool clipToSlab(Vec3f& start, Vec3f& end, const BoundingBox& box, int axis) {
    // low and high refer to the caller's own ends, so clipping writes through to start or end
    // whichever way the segment runs.
    const bool ascending = end[axis] >= start[axis];
    Vec3f& low = ascending ? start : end;
    Vec3f& high = ascending ? end : start;
    const double min = box._min[axis];
    const double max = box._max[axis];
    // Past this test the branches below cannot divide by zero: if low is under min, high is at
    // least min, and likewise at max. A segment parallel to the slab needs no cut.
    if (high[axis] < min || low[axis] > max) return false;

    const auto ratioAt = [&](double value) { return (value - low[axis]) / (double{high[axis]} - low[axis]); };
    const auto pointAt = [&](double ratio) { return Vec3f(Vec3d(low) + (Vec3d(high) - Vec3d(low)) * ratio); };
    if (low[axis] < min) {
        // From -10 to 10 with min 0, the ratio is 0.5 less the slack, which moves low to about
        // -0.00002.
        if (const double ratio = ratioAt(min) - kClipSlack; ratio > 0) low = pointAt(ratio);
    }
    if (high[axis] > max) {
        if (const double ratio = ratioAt(max) + kClipSlack; ratio < 1) high = pointAt(ratio);
    }
    return true;
}

}  // namespace

int32_t convertLineSegmentIntersectorTypeToNodeType(int flags) {
    uint64_t types = QJ_NODE_SCENE | QJ_NODE_LAYER_GROUP;
    for (const PickableKind& kind : kPickableKinds) {
        if (flags & kind.flag) types |= kind.node | kind.layer;
    }
    return static_cast<int32_t>(types);
}

// The row in kPickableKinds is the order: 0 for a location, 6 for a model, 7 for an extent. A type
// outside the table gets 0 too.
int getNodeDisplyOrder(uint64_t nodeType) {
    for (size_t order = 0; order < std::size(kPickableKinds); ++order) {
        if (kPickableKinds[order].node == nodeType) return static_cast<int>(order);
    }
    return 0;
}

bool QJTriangleIntersectionsIteatorWithWeightSortFunc(const QJTriangleIntersectionsIteatorWithWeight& a,
                                                      const QJTriangleIntersectionsIteatorWithWeight& b) {
    // Must stay a strict comparison, as the sort requires; equal weights count as equivalent.
    return a.weight < b.weight;
}

QJLineSegmentIntersector::QJLineSegmentIntersector(const QJLineSegmentIntersectorParameter& parameter)
    : parameter_(parameter) {
    init();
}

void QJLineSegmentIntersector::init() {
    // The vertices are declared temporary, so the hits carry null vertex pointers and only the
    // weights.
    triangleIntersector_.set(parameter_.start, parameter_.end, std::numeric_limits<float>::max(), true);
}

void QJLineSegmentIntersector::setLineSegment(const Vec3f& start, const Vec3f& end) {
    parameter_.start = start;
    parameter_.end = end;
    init();
}

void QJLineSegmentIntersector::getLineSegment(Vec3f& start, Vec3f& end) const {
    start = parameter_.start;
    end = parameter_.end;
}

bool QJLineSegmentIntersector::support(QJNode* node) {
    return node && node->getVisible();
}

void QJLineSegmentIntersector::accept(QJNode* node) {
    // Going through int64_t copies bit 31 into the upper 32 bits of the mask.
    const auto wantedTypes = static_cast<uint64_t>(int64_t{parameter_.nodeType});
    if (node && node->isPickable() && (node->getType() & wantedTypes) != 0) intersect(node);
}

void QJLineSegmentIntersector::intersect(QJNode* node) {
    // The converted flags also include the scene, the floors and the layers, so accept may pass
    // them on. Only the kinds in the table are tested.
    if (!node || (node->getType() & kPickableNodeTypes) == 0) return;
    if (intersectAndClip(parameter_.start, parameter_.end, node->getBoundingBox())) node->apply(&triangleIntersector_);
}

bool QJLineSegmentIntersector::intersectAndClip(const Vec3f& start, const Vec3f& end, const BoundingBox& box) {
    Vec3f clippedStart = start;
    Vec3f clippedEnd = end;
    for (int axis = 0; axis < Vec3f::num_components; ++axis) {
        // Each axis works on what the axes before it left over. A segment from (0, 0) to (10, 10)
        // is cut to about (2, 2) by a box with x 0 to 2, and then misses its y range of 8 to 10.
        if (!clipToSlab(clippedStart, clippedEnd, box, axis)) return false;
    }
    return true;
}

void QJLineSegmentIntersector::getTriangleIntersectionsByDisplayOrder(std::vector<Hit>& hits) const {
    const QJTriangleIntersections& intersections = getIntersections();
    if (intersections.empty()) return;

    std::vector<QJTriangleIntersectionsIteatorWithWeight> weighted;
    weighted.reserve(intersections.size());
    int floorWeight = 0;
    int floorId = 0;
    for (auto hit = intersections.begin(); hit != intersections.end(); ++hit) {
        const QJNode& node = *hit->second.node;
        // A location marker belongs to no floor. It competes with the hits in front of it, such as the roof it is
        // under.
        const QJLayerGroupNode* floor = QJGetFloorOfFeature(node);
        // Hits come nearest first, so each change of floor id opens a new group 100 higher. A
        // model on the first floor met, say id 1, weighs 106, a location behind it 100, and an
        // extent on floor 2 then 207.
        if (floor && floor->getData() && floor->getData()->id != floorId) {
            floorId = floor->getData()->id;
            floorWeight += kWeightPerFloor;
        }
        weighted.push_back({floorWeight + getNodeDisplyOrder(node.getType()), hit});
    }
    // Stability keeps hits of equal weight nearest first.
    std::stable_sort(weighted.begin(), weighted.end(), QJTriangleIntersectionsIteatorWithWeightSortFunc);

    hits.clear();
    for (const auto& entry : weighted) hits.push_back(entry.iterator);
}
