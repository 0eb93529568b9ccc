#pragma once

#include <vector>

#include "navigation/graph/QJNaviGraph.h"

/// The distance of a node that no search has reached. A route cannot cost this much.
inline constexpr double kUnreachedDistance = 1000000.0;

/// Searches from one node until all targets are settled, and answers whether they were. It leaves distances and
/// predecessors in the nodes. `targets` holds indices into `nodes`; the start is removed from it. A dead end that is
/// no target gets its distance without being marked `visited`.
///
/// Which of several equal routes wins is part of the contract: links are tried in list order, equally distant nodes are
/// settled in the order in which they were reached, and a cost that is better by less than 0.001 is ignored.
bool DijkstraAssist_1vN(const NaviNodes& nodes, const NaviIndexMap& nodeMap, const NaviAdjList& adjList, int startIndex,
                        std::vector<int>& targets);

/// Maps each id to its first index.
void initNodeMap(const NaviNodes& nodes, NaviIndexMap& nodeMap);
/// Maps the id of each zone that lies under `parent` to its first index. Null selects all; zones do not nest, so any
/// other parent selects none.
void zoneSelectMap(const NaviZones& zones, const QJNaviZone* parent, NaviIndexMap& zoneMap);
bool calcIdxByNodeID(int id, int& index, const NaviIndexMap& nodeMap);
/// The index of the id, or -1.
[[nodiscard]] int nodeID2Idx(int id, const NaviIndexMap& nodeMap);

/// Empties every list and keeps the ids.
void nodes_adjList_clear(NaviAdjList& adjList);
void node_adjList_insert(int from, int to, double cost, NaviAdjList& adjList);

/// Appends the nodes of every branch of predecessors, depth first and without the start of the search.
void path_get(const std::vector<int>& preds, const NaviNodes& nodes, std::vector<QJNaviNode*>& out);
