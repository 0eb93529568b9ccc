/*
 * Prints the temporary part of a graph to standard output: map entries, nodes, roads and the links
 * around them. Permanent items are left out, except for links that touch a temporary node or an
 * end of a temporary road.
 */
#include <cstdio>
#include <set>

#include "navigation/floor/QJNaviOneFloorDijkstra.h"

namespace {

void printHeading(const char* heading) {
    std::printf("%s \n", heading);
}

void printPoint(const Vec2d& point) {
    std::printf("%lf %lf \n", point.x(), point.y());
}

void printTemporaryEntries(const char* heading, const NaviIndexMap& map) {
    printHeading(heading);
    // Sorted ids keep the order of the output steady. Each id comes from the map itself, so `find`
    // has an entry to dereference.
    for (const int id : map.sortedIds()) {
        if (isTemporaryId(id)) std::printf("%d %d \n", id, *map.find(id));
    }
}

void printTemporaryNodes(const NaviNodes& nodes) {
    printHeading("node");
    for (const NaviNodeRef& node : nodes) {
        if (!isTemporaryId(node->getId())) continue;
        std::printf("%d \n", node->getId());
        printPoint(node->getPoint());
    }
}

/// Returns the ids of their ends.
std::set<int> printTemporaryRoads(const NaviRoads& roads) {
    printHeading("road");
    std::set<int> endIds;
    for (const auto& road : roads) {
        if (!isTemporaryId(road->getId())) continue;
        std::printf("%d %d %d \n", road->getId(), road->getStartId(), road->getEndId());
        printPoint(road->getStartPoint());
        printPoint(road->getEndPoint());
        endIds.insert({road->getStartId(), road->getEndId()});
    }
    return endIds;
}

// A temporary road that ends at permanent node 4 makes all links to and from 4 appear, permanent
// ones too.
void printLinksAround(const std::set<int>& nodeIds, const NaviAdjList& adjacency) {
    printHeading("adj");
    const auto matters = [&](int id) { return isTemporaryId(id) || nodeIds.count(id) != 0; };
    for (const int id : adjacency.sortedIds()) {
        for (const NaviLink& link : *adjacency.find(id)) {
            if (matters(id) || matters(link.nodeId)) std::printf("%d %d %lf \n", id, link.nodeId, link.cost);
        }
    }
}

}  // namespace

void QJNaviOneFloorDijkstra::printGraphData(const QJNaviGraph* graph) {
    printTemporaryEntries("nodeMap", graph->nodeMap);
    printTemporaryNodes(graph->nodes);
    printTemporaryEntries("roadMap", graph->roadMap);
    // The roads are printed while the argument is evaluated, so the "road" section comes out
    // before "adj".
    printLinksAround(printTemporaryRoads(graph->roads), graph->adjList);
}

void QJNaviOneFloorDijkstra::printZonIDGraphData() const {
    for (const auto& [zoneId, search] : zoneDijkstras_) printGraphData(search->graph());
}
