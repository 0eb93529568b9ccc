/*
 * Passes obstructions on to the floors' planners, floor by floor, and remembers each list so that
 * an unchanged one costs the planner nothing.
 */
#include <algorithm>

#include "navigation/route/QJNaviController.h"

void QJNaviController::setObstructions(const NaviObstructions& obstructions) {
    std::map<int, NaviObstructions> byFloor;
    for (const auto& obstruction : obstructions) {
        if (obstruction) byFloor[obstruction->groupId].push_back(obstruction);
    }

    for (const auto& [groupId, list] : byFloor) {
        QJNaviOneFloorDijkstra* planner = plannerOf(groupId);
        // A floor seen for the first time gets an empty entry here, which differs from any list in
        // `byFloor`, so its first list always goes through.
        if (!planner || !isObstructionsDifferent(list, obstructionsMap_[groupId])) continue;
        planner->setObstructions(list);
        obstructionsMap_[groupId] = list;
    }
}

bool QJNaviController::isObstructionsDifferent(const NaviObstructions& a, const NaviObstructions& b) {
    const auto isInB = [&](const auto& wanted) {
        return std::any_of(b.begin(), b.end(), [&](const auto& other) { return wanted->equal(*other); });
    };
    // Order does not matter: {A, B} and {B, A} count as equal.
    return a.size() != b.size() || !std::all_of(a.begin(), a.end(), isInB);
}

void QJNaviController::setObstruct() {
    for (const auto& [groupId, planner] : floorZoneDijkstras_) planner->enableObstruct(setting_.obstructEnabled);
}
