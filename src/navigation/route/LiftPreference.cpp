/*
 * Turns a route priority into numbers and applies them to lifts. `liftPreferences` is the table:
 * its link costs decide through `cheapestRide` which regions are linked and how dearly, and its
 * bonuses weigh the lifts within one region. `arrivalIn` pairs a lift with its counterpart in
 * another region, and `LiftCmp` sorts the candidates for departure.
 */
#include "navigation/route/LiftPreference.h"

#include <algorithm>

#include "navigation/graph/QJNaviRoad.h"

using Priority = QJRouteCrossGroupPriority;

namespace {

constexpr QJNaviLiftType kElevator = QJNaviLiftType::kElevator;
constexpr QJNaviLiftType kEscalator = QJNaviLiftType::kEscalator;
constexpr QJNaviLiftType kStairs = QJNaviLiftType::kStairs;

// Also the start value of the minimum in `cheapestRide`, so a cost below it proves that a rated
// ride was found.
constexpr double kUnrated = QJNaviRoad::kBlockedLength;

// Ten floors by the first choice cost as much as one by the second: 10 * 0.1 = 1. Within a region,
// the bonus of 15 against 8 lets a first choice win while its way is less than 7 units longer.
constexpr LiftPreference firstChoice(QJNaviLiftType type) {
    return {type, 0.1, 15.0};
}

constexpr LiftPreference secondChoice(QJNaviLiftType type) {
    return {type, 1.0, 8.0};
}

constexpr LiftPreference lastChoice(QJNaviLiftType type) {
    return {type, 10.0, 0.0};
}

constexpr LiftPreference onlyChoice(QJNaviLiftType type) {
    return {type, 1.0, 0.0};
}

std::vector<LiftPreference> atAnyDistance(QJNaviLiftType favourite, double regionSize) {
    std::vector<LiftPreference> preferences;
    for (const QJNaviLiftType type : {kElevator, kEscalator, kStairs}) {
        // No type is cheaper to link by than another here; the favourite shows in the bonus alone.
        preferences.push_back({type, kUnrated, type == favourite ? regionSize : 0});
    }
    return preferences;
}

/// Whether lifts of every type link regions under this priority, rated or not.
bool linksByAnyType(Priority priority) {
    // Depends on the order in which the enumerators are declared, so moving or inserting one can
    // change the answer.
    return priority >= Priority::kDefault && priority <= Priority::kStairsFirst;
}

double linkCostOf(QJNaviLiftType type, Priority priority) {
    for (const LiftPreference& preference : liftPreferences(priority)) {
        if (preference.type == type) return preference.linkCost;
    }
    return kUnrated;
}

bool mayRideTo(const QJNaviLiftNode& lift, int groupId) {
    switch (lift.getLiftEntry()) {
        case QJNaviLiftEntry::kUpOnly:
            // A higher floor id counts as up. The lift's own floor passes in both one-way cases.
            return groupId >= lift.getGroupId();
        case QJNaviLiftEntry::kDownOnly:
            return groupId <= lift.getGroupId();
        case QJNaviLiftEntry::kClosed:
            return false;
        default:
            return true;
    }
}

}  // namespace

std::vector<LiftPreference> liftPreferences(Priority priority, double regionSize) {
    switch (priority) {
        case Priority::kDefault:
        case Priority::kElevatorFirst:
            // The types keep their order in these three rows whatever their rank, so equal costs
            // favour elevators, then escalators, then stairs.
            return {firstChoice(kElevator), secondChoice(kEscalator), lastChoice(kStairs)};
        case Priority::kEscalatorFirst:
            return {secondChoice(kElevator), firstChoice(kEscalator), lastChoice(kStairs)};
        case Priority::kStairsFirst:
            return {secondChoice(kElevator), lastChoice(kEscalator), firstChoice(kStairs)};
        case Priority::kElevatorOnly:
            return {onlyChoice(kElevator)};
        case Priority::kEscalatorOnly:
            return {onlyChoice(kEscalator)};
        case Priority::kStairsOnly:
            return {onlyChoice(kStairs)};
        case Priority::kSpecialOnly:
            return {onlyChoice(QJNaviLiftType::kSpecial)};
        case Priority::kElevatorAtAnyDistance:
            return atAnyDistance(kElevator, regionSize);
        case Priority::kEscalatorAtAnyDistance:
            return atAnyDistance(kEscalator, regionSize);
        case Priority::kStairsAtAnyDistance:
            return atAnyDistance(kStairs, regionSize);
    }
    return {};
}

bool cheapestRide(const QJNaviExtentNode& from, const QJNaviExtentNode& to, Priority priority, double& cost) {
    cost = kUnrated;
    bool anyRide = false;
    for (const auto& lift : from.lifts) {
        if (!arrivalIn(to, *lift)) continue;
        anyRide = true;
        cost = std::min(cost, linkCostOf(lift->getLiftType(), priority));
    }
    // `anyRide` accepts a link whose cost is still `kUnrated`; the other priorities need a ride of
    // a type they rate.
    return linksByAnyType(priority) ? anyRide : cost < kUnrated;
}

QJNaviLiftNode* arrivalIn(const QJNaviExtentNode& region, const QJNaviLiftNode& lift) {
    if (!lift.contansFloor(region.groupId) || !mayRideTo(lift, region.groupId)) return nullptr;
    // Equal flags mark the two ends of a ride. The direction was tested above for the departure
    // only.
    for (const auto& arrival : region.lifts) {
        if (arrival->getLiftFlag() == lift.getLiftFlag()) return arrival.get();
    }
    return nullptr;
}

bool LiftCmp::operator()(const QJNaviLiftNode* a, const QJNaviLiftNode* b) const {
    const bool aPreferred = a->zone == preferredZone;
    const bool bPreferred = b->zone == preferredZone;
    // The zone outranks any cost: a lift in the preferred zone at cost 90 sorts before one
    // elsewhere at 20. Equal lifts answer false both ways, as the sort requires.
    return aPreferred == bPreferred ? a->cost < b->cost : aPreferred;
}
