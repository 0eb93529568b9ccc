#pragma once

#include "navigation/graph/NaviTypes.h"

/// Which lifts a route prefers or admits. Any other value admits none.
enum class QJRouteCrossGroupPriority : int {
    kDefault = 0,  ///< As `kElevatorFirst`.
    kElevatorFirst = 1,
    kEscalatorFirst = 2,
    kStairsFirst = 3,
    kElevatorOnly = 4,
    kEscalatorOnly = 5,
    kStairsOnly = 6,
    // These are worth a detour as long as the region is large. They pass the floors that the last other priority would.
    kElevatorAtAnyDistance = 7,
    kEscalatorAtAnyDistance = 8,
    kStairsAtAnyDistance = 9,
    kSpecialOnly = 10,
};

/// The options of one route query.
struct QJRouteSetting {
    QJRouteCrossGroupPriority crossGroupPriority = QJRouteCrossGroupPriority::kDefault;
    QJRouteRoadCalcMode roadCalcMode = QJRouteRoadCalcMode::kLength;
    /// Ends the route at the door or the wall of the model around its end point.
    bool cutAtEndModel = false;
    /// Takes run-time obstructions into account.
    bool obstructEnabled = false;
};
