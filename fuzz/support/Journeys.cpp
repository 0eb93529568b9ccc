/*
 * Exercises routing and snapping with a repeatable series of queries. Stops are gathered from the
 * nodes and rooms of the graphs, and one dice, seeded with their number, picks the ends, the
 * settings and the snapped point of each journey. One controller and one constraint serve the
 * whole series, so an obstruction set halfway is there for the journeys after it.
 */
#include "support/Journeys.h"

#include "mutation/Dice.h"
#include "navigation/graph/QJNaviObstruction.h"
#include "navigation/route/QJNaviController.h"
#include "navigation/snapping/QJNaviConstraint.h"

namespace {

constexpr int kJourneyCount = 12;
// Holds only while kSpecialOnly is the last enumerator and the values run from zero without gaps.
constexpr size_t kPriorityCount = static_cast<size_t>(QJRouteCrossGroupPriority::kSpecialOnly) + 1;
const Vec2d kAside(0.7, -1.3);

struct Stop {
    int gid;
    Vec2d point;
};

std::vector<Stop> stopsOf(const NaviGraphMap& graphs) {
    std::vector<Stop> stops;
    for (const auto& [gid, graph] : graphs) {
        for (const auto& node : graph->nodes) {
            stops.push_back({gid, node->getPoint()});
            stops.push_back({gid, node->getPoint() + kAside});
        }
        for (const auto& room : graph->obstructModels) stops.push_back({gid, room->labelPoint});
    }
    return stops;
}

QJRouteSetting someSetting(Dice& dice) {
    QJRouteSetting setting;
    setting.crossGroupPriority = static_cast<QJRouteCrossGroupPriority>(dice.below(kPriorityCount));
    setting.roadCalcMode = dice.oneIn(2) ? QJRouteRoadCalcMode::kLength : QJRouteRoadCalcMode::kLengthTimesRank;
    setting.cutAtEndModel = dice.oneIn(2);
    setting.obstructEnabled = dice.oneIn(2);
    return setting;
}

// Moves a triangle around the origin onto the stop, which then lies inside it: a stop at (10, 10)
// gets the corners (8, 8), (13, 8) and (10, 13).
void obstruct(QJNaviController& controller, const Stop& stop) {
    NaviRing outline{{-2, -2}, {3, -2}, {0, 3}};
    for (Vec2d& corner : outline) corner += stop.point;
    controller.setObstructions({std::make_shared<QJNaviObstruction>(stop.gid, outline)});
}

// An empty route leaves just the snap to the roads, since the loop then has no leg.
void snap(QJNaviConstraint& constraint, const std::vector<QJRouteCalcResult>& route, const Stop& stop) {
    Vec2d point = stop.point;
    constraint.pathConstraint(stop.gid, {}, point);
    for (const QJRouteCalcResult& leg : route) {
        float distance = 0;
        int segment = 0;
        constraint.naviConstraint_s(leg.points, leg.groupId, {}, point, distance, segment);
        constraint.naviConstraint(leg.points, leg.groupId, {}, point, distance, segment);
    }
}

}  // namespace

void travel(const NaviGraphMap& graphs) {
    const std::vector<Stop> stops = stopsOf(graphs);
    if (stops.empty()) return;
    QJNaviController controller(graphs);
    QJNaviConstraint constraint(graphs);

    Dice dice(static_cast<unsigned>(stops.size()));
    for (int journey = 0; journey < kJourneyCount; ++journey) {
        // Journeys 0 to 5 run before the obstruction is set and 6 to 11 after it, though
        // someSetting still draws obstructEnabled for each.
        if (journey == kJourneyCount / 2) obstruct(controller, dice.pick(stops));
        // The order of the draws is part of the repeatability: adding or moving one changes the
        // journeys after it.
        const Stop& from = dice.pick(stops);
        const Stop& to = dice.pick(stops);
        controller.routeCalculate(from.gid, from.point, to.gid, to.point, someSetting(dice));
        snap(constraint, controller.getRouteCalcResult(), dice.pick(stops));
    }
}
