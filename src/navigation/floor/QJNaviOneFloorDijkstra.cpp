/*
 * Builds and keeps the graphs and searches of one floor, one for each zone and one for the rest.
 * Construction slices the floor, gathers the enter-only and impassable models by zone, and then
 * raises the cost of the roads inside them, so each step relies on the ones before it. Lookups by
 * zone id go through `getZoneIDSimpleDijkstra`, which prefers an obstructed copy while
 * obstructions are enabled. What a query adds or opens is undone by `restoreSettings`, which the
 * destructor runs too.
 */
#include "navigation/floor/QJNaviOneFloorDijkstra.h"

#include <algorithm>

#include "navigation/floor/ZoneSlicer.h"

namespace {

constexpr double kHinderFactor = 100.0;

/// The middle of the first stretch of the road as it was stored, even if it has been split since.
Vec2d storedMidpoint(const QJNaviRoad& road) {
    const std::vector<Vec2d>& line = road.getGeoPointList();
    return line.size() < 2 ? midpoint(road.getStartPoint(), road.getEndPoint()) : midpoint(line[0], line[1]);
}

/// Roads may name a node that the loader left out. A new node under its id would be joined to all of them.
int largestNodeIdNamed(const QJNaviGraph& graph) {
    // Starting from 0 leaves negative ids out of account, and a graph without nodes or roads gives
    // 0.
    int largest = 0;
    for (const NaviNodeRef& node : graph.nodes) {
        if (node) largest = std::max(largest, node->getId());
    }
    for (const auto& road : graph.roads) {
        if (road) largest = std::max({largest, road->getStartId(), road->getEndId()});
    }
    return largest;
}

QJNaviDijkstra* findSearch(const QJNaviOneFloorDijkstra::Searches& searches, int zoneId) {
    const auto found = searches.find(zoneId);
    return found == searches.end() ? nullptr : found->second.get();
}

}  // namespace

QJNaviOneFloorDijkstra::QJNaviOneFloorDijkstra(QJNaviGraph* graph) : naviGraph_(graph) {
    segmentByZones();
    assemblePassNotThroughModels();
    assembleNotPassModels();
    fitVariableRoadsToModel();
    adjustNPModelRoads();
}

// The floor's graph may live on, so it must keep nothing that points into the planner's.
QJNaviOneFloorDijkstra::~QJNaviOneFloorDijkstra() {
    restoreSettings();
    for (const auto& zone : naviGraph_->zones) zone->doorNodes.clear();
}

void QJNaviOneFloorDijkstra::segmentByZones() {
    // Both counters must be set before the slicing, which draws new ids from them.
    naviGraph_->setBaseNodeId(largestNodeIdNamed(*naviGraph_));
    naviGraph_->calMaxRoadId();
    // Graphs are filed by zone id. One that is replaced would take its zone's doors with it.
    dropZonesWithTakenIds(naviGraph_->zones);
    if (!naviGraph_->zones.empty()) {
        ZoneSlicer slicer(*naviGraph_, *naviGraph_);
        for (const auto& zone : naviGraph_->zones) zoneGraphs_[zone->getId()] = slicer.slice(*zone);
    }
    // After the slicing, the floor's own graph holds only the roads outside the zones, so it
    // doubles as the graph for the rest of the floor.
    zoneGraphs_[QJNaviZone::kRestOfFloor] = naviGraph_;

    // The floor's counter serves all graphs, so it must not fall back to the largest id that stayed outside the zones.
    const int lastRoadId = std::max(naviGraph_->getBaseRoadId(), 0);
    for (const auto& [zoneId, graph] : zoneGraphs_) {
        graph->simplify();
        zoneDijkstras_[zoneId] = std::make_unique<QJNaviDijkstra>(graph.get());
    }
    // If the counter stood at 120 while the largest road id left outside the zones was 80, going
    // on from 80 would give out ids that zone graphs already use.
    naviGraph_->setBaseRoadId(lastRoadId);
    // Node ids can be counted afresh, because the floor's graph keeps the nodes of all zones.
    naviGraph_->setBaseNodeId(largestNodeIdNamed(*naviGraph_));
}

NaviGraphRef QJNaviOneFloorDijkstra::sliceGraph(QJNaviGraph* graph, QJNaviZone* zone) {
    // The cached index holds raw pointers to the roads as they were before slicing, so it is
    // dropped and made again on next use.
    indexes_.erase(graph);
    return ZoneSlicer(*graph, *naviGraph_).slice(*zone);
}

void QJNaviOneFloorDijkstra::assemblePassNotThroughModels() {
    pntModels_ = modelsWithPass(QJNaviPass::kEnterOnly);
}

void QJNaviOneFloorDijkstra::assembleNotPassModels() {
    npModels_ = modelsWithPass(QJNaviPass::kImpassable);
}

QJNaviOneFloorDijkstra::ModelsByZone QJNaviOneFloorDijkstra::modelsWithPass(QJNaviPass pass) const {
    ModelsByZone models;
    for (const auto& [zoneId, graph] : zoneGraphs_) {
        for (const NaviObstructRef& model : graph->obstructModels) {
            if (model->getPass() == pass) models[zoneId].push_back(model.get());
        }
    }
    return models;
}

void QJNaviOneFloorDijkstra::fitVariableRoadsToModel() {
    for (const auto& [zoneId, models] : pntModels_) {
        const QJNaviGraph& graph = graphOf(zoneId);
        const GraphIndex& index = indexOf(graph);
        for (const auto& road : graph.roads) {
            const Vec2d middle = storedMidpoint(*road);
            for (const QJNaviObstruct* model : index.modelsAt(middle)) {
                // The index may return models that do not contain the point, hence the exact test.
                // A road whose middle lies in two nested enter-only models is filed under both, so
                // opening either one opens the road. A middle on the outline does not count.
                if (model->getPass() == QJNaviPass::kEnterOnly && model->contain(middle) == kInsideRing) {
                    variableRoads_[model->getId()].push_back(road.get());
                }
            }
        }
        // The costs can be raised only after the loop above has filed the zone's roads in
        // `variableRoads_`.
        for (const QJNaviObstruct* model : models) {
            switchVariableHinderTo(zoneId, model, QJVariableRoadHinder::kHindered);
        }
    }
}

void QJNaviOneFloorDijkstra::adjustNPModelRoads() {
    for (const auto& [zoneId, models] : npModels_) {
        QJNaviGraph& graph = graphOf(zoneId);
        const GraphIndex& index = indexOf(graph);
        for (const auto& road : graph.roads) {
            // This is the middle between the road's present ends, whereas
            // `fitVariableRoadsToModel` goes by the stored line.
            const Vec2d middle = midpoint(road->getStartPoint(), road->getEndPoint());
            for (const QJNaviObstruct* model : index.modelsAt(middle)) {
                // Unlike with enter-only models, the outline counts as well: a road whose middle
                // lies on the edge of an impassable model is blocked.
                if (model->getPass() != QJNaviPass::kImpassable || model->contain(middle) == kOutsideRing) continue;
                road->setLength(QJNaviRoad::kBlockedLength);
                graph.updateLinkCosts(*road);
            }
        }
    }
}

void QJNaviOneFloorDijkstra::switchVariableHinderTo(int zoneId, const QJNaviObstruct* model,
                                                    QJVariableRoadHinder state) {
    // Any other value, such as one cast from an integer, changes nothing.
    if (state == QJVariableRoadHinder::kOpen || state == QJVariableRoadHinder::kHindered) {
        setVariableRoadCosts(graphOf(zoneId), *model, state);
    }
}

void QJNaviOneFloorDijkstra::setVariableRoadCosts(QJNaviGraph& graph, const QJNaviObstruct& model,
                                                  QJVariableRoadHinder state) {
    const auto roads = variableRoads_.find(model.getId());
    // A model has no entry when no road has its middle inside it.
    if (roads == variableRoads_.end()) return;
    for (QJNaviRoad* road : roads->second) {
        // An impassable model inside an enter-only one stays impassable.
        if (road->getLength() == QJNaviRoad::kBlockedLength) continue;
        // The length is computed anew before the factor is applied, so repeated calls do not
        // compound it: a road of length 5 gets 500 when hindered, however often, and 5 again when
        // opened.
        road->calcLength();
        if (state == QJVariableRoadHinder::kHindered) road->setLength(road->getLength() * kHinderFactor);
        graph.updateLinkCosts(*road);
    }
}

void QJNaviOneFloorDijkstra::restoreSettings() {
    routeNodes_.clear();
    startNode_.reset();
    endNode_.reset();
    startZoneId_ = endZoneId_ = QJNaviZone::kNoZone;
    discardTemporaries();

    // Obstructed copies take their costs from these graphs' lengths.
    for (const auto& [zoneId, search] : zoneDijkstras_) search->switchToMode(QJRouteRoadCalcMode::kLength);

    // Each entry names the graph itself, because a zone id may stand for a different graph once
    // obstructions have been switched on or off.
    for (const auto& [graph, model] : openedModels_) {
        setVariableRoadCosts(*graph, *model, QJVariableRoadHinder::kHindered);
    }
    openedModels_.clear();
}

QJNaviDijkstra* QJNaviOneFloorDijkstra::getZoneIDSimpleDijkstra(int zoneId) const {
    // Obstructed copies exist only for the graphs that an obstruction touches, so a zone without
    // one falls through to its plain search even while obstructions are enabled.
    QJNaviDijkstra* obstructed = obstructEnabled_ ? findSearch(obsZoneDijkstras_, zoneId) : nullptr;
    return obstructed ? obstructed : findSearch(zoneDijkstras_, zoneId);
}

QJNaviGraph* QJNaviOneFloorDijkstra::getZoneIDGraph(int zoneId) const {
    const QJNaviDijkstra* search = getZoneIDSimpleDijkstra(zoneId);
    return search ? search->graph() : nullptr;
}

QJNaviDijkstra& QJNaviOneFloorDijkstra::searchOf(int zoneId) const {
    QJNaviDijkstra* search = getZoneIDSimpleDijkstra(zoneId);
    // `segmentByZones` files a search for the rest of the floor even when there are no zones, so
    // this fallback is not null.
    return search ? *search : *getZoneIDSimpleDijkstra(QJNaviZone::kRestOfFloor);
}

GraphIndex& QJNaviOneFloorDijkstra::indexOf(const QJNaviGraph& graph) const {
    // The index is built only if the graph has no entry yet. The key is the graph's address, so an
    // entry must be erased when the graph changes or is destroyed. Map entries do not move, so the
    // reference stays valid while other graphs are indexed.
    return indexes_.try_emplace(&graph, graph).first->second;
}

unsigned QJNaviOneFloorDijkstra::getIndexFromID(const NaviNodes& nodes, unsigned count, int id) {
    // Null entries are skipped. With ids 7, 9, 4 and a `count` of 2, a search for 4 gives all
    // ones, as index 2 is not looked at.
    for (unsigned i = 0; i < count && i < nodes.size(); ++i) {
        if (nodes[i] && nodes[i]->getId() == id) return i;
    }
    return ~0U;
}

int QJNaviOneFloorDijkstra::calcZoneIdByCoord(const Vec2d& p) const {
    const QJNaviZone* zone = naviGraph_->queryZoneByPoint(p);
    return zone ? zone->getId() : QJNaviZone::kRestOfFloor;
}

bool QJNaviOneFloorDijkstra::isPointReachable(const Vec2d& p, int& extentId, QJNaviObstruct** model) const {
    const int region = queryExtentIdByCoord(p);
    // Outside all regions neither output is written, so the caller must not read them after false.
    if (region == QJNaviGraph::kNoExtent) return false;
    extentId = region;
    double area = 0;
    *model = graphOf(calcZoneIdByCoord(p)).findModel(p, area);
    return true;
}

bool QJNaviOneFloorDijkstra::isPointInPNTModel(const Vec2d& p, QJNaviObstruct*& model) const {
    // `pntModels_` was gathered from the plain graphs during construction, so obstructions have no
    // influence on this answer.
    const auto models = pntModels_.find(calcZoneIdByCoord(p));
    if (models == pntModels_.end()) return false;
    for (QJNaviObstruct* candidate : models->second) {
        // A point on the outline does not count as inside. Where models nest, the one listed first
        // wins, which need not be the smallest one that `isPointReachable` reports.
        if (candidate->contain(p) != kInsideRing) continue;
        model = candidate;
        return true;
    }
    return false;
}

bool QJNaviOneFloorDijkstra::intersectZoneViaSegment(const QJNaviZone* zone, const Vec2d& a, const Vec2d& b,
                                                     Vec2d& out) {
    return crossZoneBorder(*zone, a, b, out);
}
