#pragma once

#include <vector>

#include "navigation/graph/QJNaviExtentNode.h"
#include "navigation/route/QJRouteSetting.h"

/// What a priority thinks of one type of lift.
struct LiftPreference {
    QJNaviLiftType type;
    /// The cost, per floor, of a link between two regions by such a lift.
    double linkCost;
    /// The walk, in map units, that such a lift is worth when choosing among those of one region.
    double bonus;
};

/// The lift types that a priority admits, in the order that settles ties. `regionSize` is the width plus the height of
/// the region to be left.
[[nodiscard]] std::vector<LiftPreference> liftPreferences(QJRouteCrossGroupPriority priority, double regionSize = 0);

/// The cost, per floor, of the cheapest ride from one region to another; false when the priority knows of none. A ride
/// by a type that the priority does not rate costs the largest double.
bool cheapestRide(const QJNaviExtentNode& from, const QJNaviExtentNode& to, QJRouteCrossGroupPriority priority,
                  double& cost);

/// The first lift of `region` at which a ride from `lift` may arrive, or null.
[[nodiscard]] QJNaviLiftNode* arrivalIn(const QJNaviExtentNode& region, const QJNaviLiftNode& lift);

/// Ranks the lifts of one zone before all others, and otherwise by cost.
struct LiftCmp {
    bool operator()(const QJNaviLiftNode* a, const QJNaviLiftNode* b) const;

    /// Null prefers the lifts that lie in no zone.
    const QJNaviZone* preferredZone;
};
