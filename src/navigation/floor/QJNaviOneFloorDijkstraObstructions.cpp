/*
 * Prepares the graphs that apply while obstructions lie on the floor. Each zone graph that an
 * obstruction reaches is copied once, and in the copy the crossed roads are closed and replaced by
 * their passable outer pieces. The obstruction itself joins the copy as an impassable model.
 * Searches over the copies are built only after all cuts are made.
 */
#include <utility>

#include "navigation/floor/QJNaviOneFloorDijkstra.h"

namespace {

/// The pieces at the ends of a cut road that stay passable.
std::vector<ObstructLineSegment> outerPieces(const ObstructRoad& cut, const QJNaviObstruction& obstruction) {
    // Without a crossing point there are no pieces, so the whole road stays closed.
    if (cut.points.empty()) return {};
    const ObstructLineSegment first{cut.road->getStartPoint(), cut.points.front()};
    const ObstructLineSegment last{cut.points.back(), cut.road->getEndPoint()};
    // A road from 0 to 10 crossed at 2, 4, 6 and 8 keeps 0 to 2 and 8 to 10; the stretch from 4 to
    // 6 is dropped. This needs `points` to run from the road's start to its end.
    if (cut.points.size() > 1) return {first, last};
    return {obstruction.isContainPoint(first.start) ? last : first};
}

}  // namespace

void QJNaviOneFloorDijkstra::setObstructions(NaviObstructions obstructions) {
    clearObstructionsData();
    obstructions_ = std::move(obstructions);

    std::vector<int> zoneIds;
    for (const auto& obstruction : obstructions_) {
        calcObsZoneIDs(obstruction.get(), zoneIds);
        for (const int zoneId : zoneIds) {
            // The floor graph's zones may have changed since the planner sliced it.
            const auto zoneGraph = zoneGraphs_.find(zoneId);
            if (zoneGraph == zoneGraphs_.end()) continue;
            NaviGraphRef& copy = obsZoneGraphs_[zoneId];
            if (!copy) copy = cloneGraph(zoneGraph->second.get());
            banBySingleObstruction(copy.get(), obstruction.get());
        }
    }

    for (const auto& [zoneId, graph] : obsZoneGraphs_) {
        graph->calMaxNodeId();
        graph->calMaxRoadId();
        obsZoneDijkstras_[zoneId] = std::make_unique<QJNaviDijkstra>(graph.get());
    }
}

void QJNaviOneFloorDijkstra::clearObstructionsData() {
    restoreSettings();
    // Indexes are kept by graph address, so they go before the copies are released. A new graph at
    // the same address could otherwise meet a stale index.
    for (const auto& [zoneId, graph] : obsZoneGraphs_) indexes_.erase(graph.get());
    obstructions_.clear();
    obsZoneDijkstras_.clear();
    obsZoneGraphs_.clear();
}

void QJNaviOneFloorDijkstra::calcObsZoneIDs(const QJNaviObstruction* obstruction, std::vector<int>& zoneIds) const {
    // The rest of the floor is listed for every obstruction. The assignment also empties the
    // vector, which the caller reuses.
    zoneIds = {QJNaviZone::kRestOfFloor};
    for (const auto& zone : naviGraph_->zones) {
        if (obstruction->isCrossRect(zone->rectMin, zone->rectMax)) zoneIds.push_back(zone->getId());
    }
}

void QJNaviOneFloorDijkstra::banBySingleObstruction(QJNaviGraph* graph, const QJNaviObstruction* obstruction) {
    std::vector<ObstructRoad> cuts;
    graph->queryRoadsByObstruction(obstruction, cuts);
    for (const ObstructRoad& cut : cuts) {
        // Saved before closing, because the pieces take over the road's former entry.
        const NaviSegEntry entry = cut.road->getEntry();
        cut.road->setEntry(NaviSegEntry::kClosed);
        for (const ObstructLineSegment& piece : outerPieces(cut, *obstruction)) {
            // Each piece needs two nodes and one road. When ids run out, the remaining pieces are
            // left out and the cut road stays closed.
            if (!naviGraph_->hasSpareIds(2, 1)) break;
            // C++ leaves the order of argument evaluation open, so the start id is drawn in its
            // own statement.
            const int startId = generateNodeID();
            insertNewObsRoad(piece.start, startId, piece.end, generateNodeID(), entry, graph);
        }
    }

    QJNaviObstruct& model = *graph->obstructModels.emplace_back(makeNaviRef<QJNaviObstruct>(newTmpId()));
    model.groupId = obstruction->groupId;
    model.polygon = obstruction->polygon;
    model.setPass(QJNaviPass::kImpassable);
    indexes_.erase(graph);
}

void QJNaviOneFloorDijkstra::insertNewObsRoad(const Vec2d& a, int idA, const Vec2d& b, int idB, NaviSegEntry entry,
                                              QJNaviGraph* graph) {
    graph->nodes.push_back(makeNaviRef<QJNaviNode>(idA, a));
    graph->nodes.push_back(makeNaviRef<QJNaviNode>(idB, b));
    graph->roads.emplace_back(std::make_unique<QJNaviRoad>(generateRoadID(), idA, a, idB, b))->setEntry(entry);
    indexes_.erase(graph);
}

NaviGraphRef QJNaviOneFloorDijkstra::cloneGraph(const QJNaviGraph* graph) {
    auto copy = makeNaviRef<QJNaviGraph>(graph);
    copy->calMaxNodeId();
    copy->calMaxRoadId();
    return copy;
}
