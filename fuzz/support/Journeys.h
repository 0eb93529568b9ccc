#pragma once

#include "navigation/graph/QJNaviGraph.h"

/// Plans routes between some nodes and rooms of the graphs, with and without an obstruction, and snaps to the roads and
/// to each route. The same graphs always give the same queries.
void travel(const NaviGraphMap& graphs);
