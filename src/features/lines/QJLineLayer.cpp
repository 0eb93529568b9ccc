/*
 * Adds plain lines and route lines to a layer as child nodes, and hands line offsets and anchor
 * points on to them. The adders for map coordinates convert the points through their floor and
 * then call the ones for scene coordinates. Those copy the points into a lifted QJLine, create
 * nodes from it and end in addLine, which attaches and initialises the child. Callers get the
 * child's index, or kNotAdded if there is nothing to add.
 */
#include "features/lines/QJLineLayer.h"

#include "database/data/QJLayer.h"
#include "database/data/QJLine.h"
#include "features/lines/QJTraceLineNode.h"
#include "foundation/geometry/Planar.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/QJNodeCreator.h"
#include "view/QJView.h"

namespace {

using Points = std::vector<Vec3f>;

/// In scene units; keeps a line off the surface that it lies on.
constexpr float kLift = 1;

// Lifts a copy, so the caller's points keep their heights. pointCount has to match the size of
// points.
QJDataRef<QJLine> liftedLine(const Points& points) {
    QJDataRef<QJLine> line(new QJLine);
    line->points = points;
    for (Vec3f& point : line->points) point.z() += kLift;
    line->pointCount = static_cast<int>(points.size());
    return line;
}

/// Neighbouring pieces share a point.
std::vector<Points> splitAtHeightChanges(const Points& points) {
    if (points.empty()) return {};
    const size_t last = points.size() - 1;
    std::vector<size_t> ends;
    for (size_t i = 0; i < last; ++i) {
        // Records both ends of each step in height. Heights 0, 0, 5, 5 give the ends 1 and 2,
        // which the lines below extend to 0, 1, 2, 3, hence the pieces 0-1, 1-2 and 2-3.
        if (points[i].z() != points[i + 1].z()) ends.insert(ends.end(), {i, i + 1});
    }
    if (ends.empty()) return {points};
    if (ends.front() != 0) ends.insert(ends.begin(), 0);
    if (ends.back() != last) ends.push_back(last);

    std::vector<Points> pieces;
    // The range's end is exclusive, so the + 1 takes in the point that the next piece starts with.
    for (size_t k = 1; k < ends.size(); ++k) pieces.emplace_back(&points[ends[k - 1]], &points[ends[k]] + 1);
    return pieces;
}

}  // namespace

QJLineLayer::QJLineLayer(QJData* data) : QJNodeGroup(data), lineGroupData_(dynamic_cast<QJLineGroup*>(data)) {
    type_ = QJ_NODE_LINE_LAYER;
}

QJLayerGroupNode* QJLineLayer::floorOf(int groupId) const {
    return view_ ? view_->findFloor(groupId) : nullptr;
}

int QJLineLayer::addLine(std::unique_ptr<QJNode> line) {
    if (!line) return kNotAdded;
    // Ownership passes to the layer, and the raw pointer serves for the set-up. The returned index
    // relies on adoptNode putting the new child last.
    QJNode* child = adoptNode(std::move(line));
    child->initRender();
    child->initRenderMatrix();
    return getChildrenNumber() - 1;
}

int QJLineLayer::addLineNodeBySceneCoords(const Points& points) {
    if (points.empty()) return kNotAdded;
    auto line = QJCreateNodeAs<QJLineNode>(liftedLine(points).get());
    // Just a single segment between two heights counts as a cross line. A longer line is not
    // marked even if its height changes; splitAtHeightChanges cuts such a line so that a step
    // between level runs becomes a piece of its own.
    if (line && points.size() == 2 && !isEqual(points[0].z(), points[1].z())) line->setIsCrossLine(true);
    return addLine(std::move(line));
}

int QJLineLayer::addLineNodeByMapCoords(int groupId, int /*ignored*/, const std::vector<Vec2f>& points) {
    Points placed;
    for (const Vec2f& point : points) placed.emplace_back(point, 0);
    if (!QJConvertMapCoordsToLayerGroupNodeCoords(floorOf(groupId), placed)) return kNotAdded;
    return addLineNodeBySceneCoords(placed);
}

int QJLineLayer::addTraceLineNodeBySceneCoords(const Points& points) {
    if (points.empty()) return kNotAdded;
    const QJDataRef<QJLine> line = liftedLine(points);
    auto trace = std::make_unique<QJTraceLineNode>();
    // Both halves are created from the same QJLine, so they start with the same course and the
    // same lift.
    trace->setLineNode(QJCreateNodeAs<QJLineNode>(line.get()), QJCreateNodeAs<QJLineNode>(line.get()));
    // An incomplete trace is freed on return, before it has become a child.
    if (!trace->hasBothHalves()) return kNotAdded;
    if (view_) view_->needUpdateMatrix();
    return addLine(std::move(trace));
}

int QJLineLayer::addTraceLineNodeByMapCoords(int groupId, const Points& points) {
    Points placed = points;
    if (!QJConvertMapCoordsToLayerGroupNodeCoords(floorOf(groupId), placed)) return kNotAdded;
    return addTraceLineNodeBySceneCoords(placed);
}

std::vector<int> QJLineLayer::addMultilyLineNodeBySceneCoords(const Points& points) {
    std::vector<int> indices;
    // One entry for each piece, in the order of the line. A piece that fails leaves kNotAdded in
    // its place, so entries and pieces stay aligned.
    for (const Points& piece : splitAtHeightChanges(points)) indices.push_back(addLineNodeBySceneCoords(piece));
    return indices;
}

std::vector<int> QJLineLayer::addMultilyTraceLineNodeBySceneCoords(const Points& points) {
    std::vector<int> indices;
    for (const Points& piece : splitAtHeightChanges(points)) indices.push_back(addTraceLineNodeBySceneCoords(piece));
    return indices;
}

void QJLineLayer::refurbishPosition(float offset) {
    for (QJNode* child : getChildren()) {
        if (auto* line = dynamic_cast<QJLineNode*>(child)) line->setLineOffset(offset);
    }
}

void QJLineLayer::updateAnchorPoint(int groupId, Vec3f& point) {
    // Converts the caller's variable in place, so passing the same variable again would convert it
    // twice. If the conversion fails, all anchors stay where they are.
    if (!QJConvertMapCoordToLayerGroupNodeCoord(floorOf(groupId), point)) return;
    for (QJNode* child : getChildren()) {
        if (auto* trace = dynamic_cast<QJTraceLineNode*>(child)) trace->updateAnchorPoint(point);
    }
}
