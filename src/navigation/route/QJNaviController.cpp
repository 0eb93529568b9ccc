/*
 * Models a map on two levels, an outline of linked regions above one planner per floor, and
 * searches the upper level. `predictExtentSequence` finds a chain of regions, and
 * `predictConnectedLifts` then ranks the lifts that lead from one region to another. Both follow
 * `priority_`, which `switchPriorityTo` changes together with the links. Region ids double as
 * indexes into `extentNodes_`, so its order must not change once the regions are linked.
 */
#include "navigation/route/QJNaviController.h"

#include <algorithm>

#include "foundation/geometry/Segments.h"
#include "navigation/route/LiftPreference.h"

namespace {

/// In double, since floor ids may be farther apart than an int holds.
double floorsBetween(const QJNaviExtentNode& a, const QJNaviExtentNode& b) {
    return std::abs(static_cast<double>(a.groupId) - b.groupId);
}

void collectLifts(QJNaviExtentNode& region, const QJNaviGraph& floor) {
    for (const NaviNodeRef& node : floor.nodes) {
        if (node->getLiftType() == QJNaviLiftType::kNone) continue;
        if (region.obstruct->contain(node->getPoint()) != kInsideRing) continue;
        QJNaviLiftNode& lift = *region.lifts.emplace_back(std::make_unique<QJNaviLiftNode>(node.get()));
        // `LiftCmp` compares zones by address, so this pointer must come from the same graph that
        // the floor's planner is asked for the zone of a pass point.
        lift.zone = floor.queryZoneByPoint(node->getPoint());
        lift.setGroupId(region.groupId);
    }
}

float sizeOf(const QJNaviExtentNode& region) {
    const BoundingBox& box = region.obstruct->box;
    // A box 30 wide and 20 high gives 50, which becomes the bonus of the favourite type under the
    // priorities that ignore distance.
    return (box.xMax() - box.xMin()) + (box.yMax() - box.yMin());
}

}  // namespace

QJNaviController::QJNaviController(const NaviGraphMap& graphs) {
    createExtentNodes(graphs);
    // Without any link the analyser stays null and `predictExtentSequence` answers
    // `kNodeNotInGraph`, until a switch of priority finds links.
    if (connectExtentRoads()) makeOutlineAnalyser();
    createFloorZoneDijkstras(graphs);
}

void QJNaviController::createExtentNodes(const NaviGraphMap& graphs) {
    for (const auto& [groupId, graph] : graphs) {
        for (const NaviObstructRef& extent : graph->obstructExtents) {
            // The size before the push is the index that the region is about to get.
            auto region = makeNaviRef<QJNaviExtentNode>(static_cast<int>(extentNodes_.size()));
            region->groupId = groupId;
            region->extentId = extent->getId();
            region->obstruct = extent.get();
            // Reads the region's outline and floor id, so both must be set by now.
            collectLifts(*region, *graph);
            extentNodes_.push_back(std::move(region));
        }
    }
}

bool QJNaviController::connectExtentRoads() {
    std::vector<QJNaviRoad> links;
    for (const auto& from : extentNodes_) {
        // Each pair is tried in both orders, since a one-way lift may join two regions in one
        // direction only. That is also why every link is forward only.
        for (const auto& to : extentNodes_) {
            double cost = 0;
            if (from.get() == to.get() || !checkConnection(from.get(), to.get(), cost)) continue;
            // At a rate of 0.1, three floors cost 0.3. The minimum of one floor keeps a link
            // between two regions of the same floor from being free.
            links.emplace_back(from->getId(), to->getId(), cost * std::max(floorsBetween(*from, *to), 1.0))
                .setEntry(NaviSegEntry::kForward);
        }
    }
    if (links.empty()) return false;
    extentRoads_ = std::move(links);
    return true;
}

void QJNaviController::makeOutlineAnalyser() {
    NaviRoads links;
    // The graph takes its roads over, so it gets copies and `extentRoads_` keeps its own.
    for (const QJNaviRoad& link : extentRoads_) links.push_back(std::make_unique<QJNaviRoad>(link));
    const auto outline = makeNaviRef<QJNaviGraph>(extentNodes_, std::move(links), false);
    outlineAnalyser_ = std::make_unique<QJNaviDijkstra>(outline.get());
}

void QJNaviController::createFloorZoneDijkstras(const NaviGraphMap& graphs) {
    for (const auto& [groupId, graph] : graphs) {
        floorZoneDijkstras_[groupId] = std::make_unique<QJNaviOneFloorDijkstra>(graph.get());
    }
}

void QJNaviController::switchPriorityTo(QJRouteCrossGroupPriority priority) {
    if (priority == priority_) return;
    // Must precede the linking, because `checkConnection` reads it. It also stays when no link is
    // found, and then ranks lifts over the earlier links.
    priority_ = priority;
    if (connectExtentRoads()) makeOutlineAnalyser();
}

bool QJNaviController::checkConnection(const QJNaviExtentNode* from, const QJNaviExtentNode* to, double& cost) const {
    return cheapestRide(*from, *to, priority_, cost);
}

QJNaviOneFloorDijkstra* QJNaviController::plannerOf(int groupId) const {
    const auto found = floorZoneDijkstras_.find(groupId);
    return found == floorZoneDijkstras_.end() ? nullptr : found->second.get();
}

QJNaviExtentNode* QJNaviController::queryExtentNode(int groupId, int extentId) const {
    for (const auto& region : extentNodes_) {
        // Extent ids need to be unique within their floor only; of duplicates, the first region
        // answers.
        if (region->groupId == groupId && region->extentId == extentId) return region.get();
    }
    return nullptr;
}

QJRouteCalcType QJNaviController::predictExtentSequence(int fromGroupId, int fromExtentId, int toGroupId,
                                                        int toExtentId) {
    if (!outlineAnalyser_) return QJRouteCalcType::kNodeNotInGraph;
    const QJRouteCalcType code =
        outlineAnalyser_->routeCalculate(queryExtentNode(fromGroupId, fromExtentId),
                                         queryExtentNode(toGroupId, toExtentId), QJRouteRoadCalcMode::kLength);
    if (code != QJRouteCalcType::kSuccess) return code;

    std::vector<QJNaviNode*> backwards;
    outlineAnalyser_->getRouteCalculateResult(backwards);
    // Cleared only after a success, so a failed search leaves the previous sequence in place.
    extentSequence_.clear();
    for (const QJNaviNode* region : backwards) extentSequence_.push_back(extentNodes_[region->getId()].get());
    return code;
}

bool QJNaviController::predictConnectedLifts(QJNaviExtentNode* from, const QJNaviExtentNode* to, const Vec2d& passPoint,
                                             Lifts& fromLifts, Lifts& toLifts) const {
    for (const auto& lift : from->lifts) {
        const Vec2d& point = lift->getPoint();
        // The ranking below builds on this cost, so it is set anew for every lift first. The end
        // point is measured as if it lay on this floor. A first-choice lift 40 from the end and 10
        // from the pass point costs 50, less its bonus 35, and beats a second choice at 45 - 8 =
        // 37.
        lift->cost = static_cast<float>(DistanceofTwoPts(endPoint_, point) + DistanceofTwoPts(point, passPoint));
    }

    Lifts candidates;
    for (const LiftPreference& preference : liftPreferences(priority_, sizeOf(*from))) {
        const Lifts ofType = from->queryLifts(preference.type, -preference.bonus);
        candidates.insert(candidates.end(), ofType.begin(), ofType.end());
    }
    // Not null for a region of this controller: its floor got a planner from the same graphs.
    const QJNaviZone* zone = plannerOf(from->groupId)->navi_graph()->queryZoneByPoint(passPoint);
    // Must be stable, so that ties keep the order of the preferences.
    std::stable_sort(candidates.begin(), candidates.end(), LiftCmp{zone});

    for (QJNaviLiftNode* departure : candidates) {
        if (QJNaviLiftNode* arrival = arrivalIn(*to, *departure)) {
            // Both lists grow together, so equal indexes form one ride.
            fromLifts.push_back(departure);
            toLifts.push_back(arrival);
        }
    }
    // Tells of this call's lifts only if the list came in empty.
    return !fromLifts.empty();
}

const std::vector<NaviLink>& QJNaviController::linksFrom(const QJNaviExtentNode& region) const {
    static const std::vector<NaviLink> kNoLinks;
    // The reference handed out points into the analyser and dies when a switch of priority
    // replaces it.
    const auto* links = outlineAnalyser_ ? outlineAnalyser_->graph()->adjList.find(region.getId()) : nullptr;
    return links ? *links : kNoLinks;
}

std::vector<QJNaviController::Regions> QJNaviController::enlarge_extent_node_num(Regions& path,
                                                                                 QJNaviExtentNode* target,
                                                                                 int depth) const {
    if (path.empty()) return {};
    const std::vector<NaviLink>& links = linksFrom(*path.back());
    if (depth == 0) {
        if (!has_adj_nodeId(links, target)) return {};
        path.push_back(target);
        return {path};
    }

    std::vector<Regions> sequences;
    for (const NaviLink& link : links) {
        // The target may only come last. With links 0-1, 1-2 and 0-2, path {0} and target 2 give
        // {0, 2} at depth 0 and {0, 1, 2} at depth 1.
        if (has_extent_node(path, link) || link.nodeId == target->getId()) continue;
        Regions longer = path;
        longer.push_back(extentNodes_[link.nodeId].get());
        for (Regions& sequence : enlarge_extent_node_num(longer, target, depth - 1)) {
            sequences.push_back(std::move(sequence));
        }
    }
    return sequences;
}

void QJNaviController::enlarge_connected_nodes_norepeat(const QJNaviExtentNode* node, const QJNaviExtentNode* target,
                                                        std::vector<Regions>& paths) const {
    const auto last = std::find_if(paths.rbegin(), paths.rend(), [node](const Regions& path) {
        // The first occurrence of the node must be the last element; a path without the node
        // fails, as the search then gives `end()`.
        return !path.empty() && std::find(path.begin(), path.end(), node) == path.end() - 1;
    });
    if (!outlineAnalyser_ || last == paths.rend()) return;
    const Regions path = std::move(*last);
    // The base of a reverse iterator lies one past its element, hence the step back. The path was
    // moved out before, since the erase destroys it; if nothing extends it, it is gone for good.
    paths.erase(std::prev(last.base()));

    for (const NaviLink& link : linksFrom(*node)) {
        if (has_extent_node(path, link)) continue;
        QJNaviExtentNode* next = extentNodes_[link.nodeId].get();
        paths.emplace_back(path).push_back(next);
        // The path just appended is the last one ending with `next`, so the recursion picks up
        // exactly that one. From {0} to 2 with links 0-1, 0-2 and 1-2, {0, 1} gives way to {0, 1,
        // 2}, and {0, 2} follows.
        if (next != target) enlarge_connected_nodes_norepeat(next, target, paths);
    }
}

std::vector<std::pair<float, QJNaviController::Regions>> QJNaviController::calc_sort_outlines_dist(
    const std::vector<Regions>& sequences) {
    std::vector<std::pair<float, Regions>> ranked;
    for (const Regions& sequence : sequences) {
        float floors = 0;
        for (size_t i = 1; i < sequence.size(); ++i) {
            // Detours count in full: floors 1, 4, 2 give 3 + 2 = 5. A single region gives 0.
            floors += static_cast<float>(floorsBetween(*sequence[i - 1], *sequence[i]));
        }
        ranked.emplace_back(floors, sequence);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return ranked;
}

bool QJNaviController::has_adj_nodeId(const std::vector<NaviLink>& adjacent, const QJNaviNode* node) {
    return std::any_of(adjacent.begin(), adjacent.end(),
                       [node](const NaviLink& link) { return link.nodeId == node->getId(); });
}

bool QJNaviController::has_extent_node(const Regions& regions, const NaviLink& link) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const QJNaviExtentNode* region) { return region->getId() == link.nodeId; });
}
