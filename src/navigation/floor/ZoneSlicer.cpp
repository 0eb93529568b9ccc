/*
 * Moves the part of a floor's graph that lies in a zone into a graph of its own. The constructor
 * indexes nodes by id, and roads and model labels by position. Each slice takes the roads near the
 * zone from the grid, sorts them by where their two ends lie, collects whole roads and inner
 * halves in a share, and builds the new graph from that. The floor changes with each slice, so a
 * later zone sees only the roads and outer halves that earlier ones left.
 */
#include "navigation/floor/ZoneSlicer.h"

#include <algorithm>
#include <utility>

#include "navigation/floor/GraphIndex.h"
#include "navigation/search/DijkstraAssist.h"

namespace {

constexpr double kTouchDistance = 1e-6;

/// Where a road from inside the zone to outside meets the border.
Vec2d borderPoint(const QJNaviZone& zone, const QJNaviRoad& road, bool startsInside) {
    const Vec2d& start = road.getStartPoint();
    const Vec2d& end = road.getEndPoint();
    Vec2d crossing;
    if (crossZoneBorder(zone, start, end, crossing)) return crossing;

    // No proper crossing: the road runs through a corner, or ends on a level edge, which never counts as border.
    for (const Vec2d& corner : zone.polygon) {
        if (ptToSegDist(corner, start, end) < kTouchDistance) return corner;
    }
    // The last resort is an end of the road: the inner one if it is within the tolerance of the
    // outline, else the outer one.
    const Vec2d& inner = startsInside ? start : end;
    const Vec2d& outer = startsInside ? end : start;
    return distanceToOutline(zone.polygon, inner) < kTouchDistance ? inner : outer;
}

/// What a door is to the graph that holds the road's start, or to the one that holds its end.
QJEntranceNodeType doorRole(const QJNaviRoad& road, bool onStartSide) {
    if (road.getEntry() == NaviSegEntry::kBothWays) return QJEntranceNodeType::kBoth;
    // A road that leads forward leaves the graph of its start, so the door is an exit there and an
    // entrance in the graph of its end. For a road that leads backward the two swap.
    return road.leadsForward() == onStartSide ? QJEntranceNodeType::kExit : QJEntranceNodeType::kEntrance;
}

/// Makes a door and moves the road's end, or else its start, to it.
NaviNodeRef cutAtNewDoor(QJNaviRoad& road, bool keepsStart, int doorId, const Vec2d& point) {
    auto door = makeNaviRef<QJNaviNode>(doorId, point);
    door->setEntranceType(static_cast<int>(doorRole(road, keepsStart)));
    door->setSegLinks({road.getId()});
    if (keepsStart) {
        road.setEnd(doorId, point);
    } else {
        road.setStart(doorId, point);
    }
    return door;
}

void replaceSegLink(QJNaviNode& node, int oldRoadId, int newRoadId) {
    std::vector<int> links = node.getSegLinks();
    const auto old = std::find(links.begin(), links.end(), oldRoadId);
    (old == links.end() ? links.emplace_back() : *old) = newRoadId;
    node.setSegLinks(std::move(links));
}

}  // namespace

ZoneSlicer::ZoneSlicer(QJNaviGraph& floor, QJNaviGraph& idSource) : floor_(floor), idSource_(idSource) {
    initNodeMap(floor.nodes, nodeIndices_);

    std::vector<Box2d> boxes;
    for (const auto& road : floor.roads) {
        // A missing road still gets a box, because the grid's ids must equal the positions in the
        // floor's road list.
        boxes.push_back(road ? Box2d::spanning(road->getStartPoint(), road->getEndPoint()) : Box2d());
    }
    roadGrid_ = SpatialGrid(boxes);

    boxes.clear();
    for (const NaviObstructRef& model : floor.obstructModels) {
        boxes.push_back(model ? Box2d{model->labelPoint, model->labelPoint} : Box2d());
    }
    labelGrid_ = SpatialGrid(boxes);
}

NaviGraphRef ZoneSlicer::slice(QJNaviZone& zone) {
    const Box2d area = Box2d::around(zone.polygon).widened(GraphIndex::kMargin);
    std::vector<SpatialGrid::Id> nearRoads;
    roadGrid_.query(area, nearRoads);
    Share share;
    // The grid only proposes candidates. Splitting adds nodes but no roads to the floor, so these
    // indices and the reference passed on stay valid throughout the loop.
    for (const SpatialGrid::Id index : nearRoads) sliceRoad(floor_.roads[index], zone, share);

    NaviNodes nodes;
    // Nodes get here only through a road, so a node inside the zone without one is left out. The
    // set lists a node shared by several roads once.
    for (const int index : share.nodeIndices) nodes.push_back(floor_.nodes[index]);
    for (const NaviNodeRef& door : share.doors) {
        nodes.push_back(door);
        zone.doorNodes.push_back(door.get());
    }
    return makeNaviRef<QJNaviGraph>(std::move(nodes), std::move(share.roads), modelsOf(zone, area), NaviObstructs(),
                                    false);
}

void ZoneSlicer::sliceRoad(std::unique_ptr<QJNaviRoad>& road, const QJNaviZone& zone, Share& share) {
    // The slot is null if an earlier zone took the road. Closed roads stay on the floor, so no
    // door is made for them.
    if (!road || road->getEntry() == NaviSegEntry::kClosed) return;
    const int* startIndex = nodeIndices_.find(road->getStartId());
    const int* endIndex = nodeIndices_.find(road->getEndId());
    if (!startIndex || !endIndex) return;

    const RingLocation start = zone.locate(road->getStartPoint());
    const RingLocation end = zone.locate(road->getEndPoint());
    const bool startsInside = start == kInsideRing;
    const bool endsInside = end == kInsideRing;
    // An end on the border does not count as inside. A road with neither end inside stays whole on
    // the floor, even if it passes through the zone, and so does a crossing road when no ids are
    // spare.
    if (startsInside && endsInside) {
        share.nodeIndices.insert({*startIndex, *endIndex});
        share.roads.push_back(std::move(road));
    } else if ((startsInside || endsInside) && idSource_.hasSpareIds(1, 1)) {
        const Vec2d& outer = startsInside ? road->getEndPoint() : road->getStartPoint();
        // One end is inside, so an end on the border must be the outer one. The door then lands on
        // it, and the floor's half shrinks to a point.
        const bool stopsOnBorder = start == kOnRing || end == kOnRing;
        const Vec2d doorPoint = stopsOnBorder ? outer : borderPoint(zone, *road, startsInside);
        splitRoad(*road, startsInside, doorPoint, share);
    }
}

// Both halves keep the length of the whole road.
void ZoneSlicer::splitRoad(QJNaviRoad& road, bool startsInside, const Vec2d& doorPoint, Share& share) {
    auto innerHalf = std::make_unique<QJNaviRoad>(&road);
    // The new id must be set before the cut, which links the door to the road's id.
    innerHalf->setId(idSource_.newRoadId());
    const int innerIndex = nodeIndices_[startsInside ? road.getStartId() : road.getEndId()];
    share.nodeIndices.insert(innerIndex);
    // Only the inner node needs relinking, as the floor's half keeps the old id that the outer
    // node refers to.
    replaceSegLink(*floor_.nodes[innerIndex], road.getId(), innerHalf->getId());

    const int doorId = idSource_.newNodeId();
    share.doors.push_back(cutAtNewDoor(*innerHalf, startsInside, doorId, doorPoint));
    share.roads.push_back(std::move(innerHalf));

    // Must run before the push, while the size is still the door's future index. Without this
    // entry, a later slice would skip the shortened road for its unknown end.
    nodeIndices_[doorId] = static_cast<int>(floor_.nodes.size());
    floor_.nodes.push_back(cutAtNewDoor(road, !startsInside, doorId, doorPoint));
}

NaviObstructs ZoneSlicer::modelsOf(const QJNaviZone& zone, const Box2d& area) const {
    std::vector<SpatialGrid::Id> nearModels;
    labelGrid_.query(area, nearModels);
    NaviObstructs models;
    for (const SpatialGrid::Id index : nearModels) {
        const NaviObstructRef& model = floor_.obstructModels[index];
        if (modelInZone(model.get(), &zone)) models.push_back(model);
    }
    return models;
}

bool modelInZone(const QJNaviObstruct* model, const QJNaviZone* zone) {
    return zone->holds(model->labelPoint);
}

bool crossZoneBorder(const QJNaviZone& zone, const Vec2d& a, const Vec2d& b, Vec2d& crossing) {
    return calcPolygonCrossPoint(zone.polygon, static_cast<int>(zone.pointCount), a, b, crossing);
}
